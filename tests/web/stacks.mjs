// The call stacks of a page's main thread and of its workers, taken through the DevTools
// protocol (Debugger.pause, then the frames of Debugger.paused) for the report on a test that
// hangs. A thread that spins answers only the debugger's pause, and only once its debugger is
// enabled, so each page's and each worker's debugger is enabled as soon as it exists.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The module's function names by index (emscripten's symbol map, kept beside the build, not
// shipped with the page): the module itself carries none, so its frames read "$func123". The
// map writes some characters as "\28" and the like.
const symbolsFile = process.env.QUINDLE_WEB_SYMBOLS || path.resolve(
  path.dirname(fileURLToPath(import.meta.url)), "../../build/web-build/quindle.js.symbols");

function readSymbols() {
  const names = new Map();
  if (!fs.existsSync(symbolsFile)) {
    return names;
  }
  for (const line of fs.readFileSync(symbolsFile, "utf8").split("\n")) {
    const colon = line.indexOf(":");
    if (colon > 0) {
      const name = line.slice(colon + 1);
      names.set(line.slice(0, colon),
        name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16))));
    }
  }
  return names;
}

export const expired = Symbol("expired");

// `promise`, or `expired` once `ms` have passed first.
export async function race(promise, ms) {
  let handle;
  const limit = new Promise((resolve) => {
    handle = setTimeout(() => resolve(expired), ms);
  });
  try {
    return await Promise.race([promise, limit]);
  } finally {
    clearTimeout(handle);
  }
}

// `promise`, or an error saying `what` once `ms` have passed first.
export async function within(promise, ms, what) {
  const result = await race(promise, ms);
  if (result === expired) {
    throw new Error(what);
  }
  return result;
}

// One thread's debugger: the page's own session, or a worker's reached through it.
class Thread {
  constructor(name, send) {
    this.name = name;
    this.send = send;
    this.pausedListeners = [];
    this.enabled = send("Debugger.enable");
    this.enabled.catch(() => {});  // asked again when its stack is
  }

  paused(params) {
    for (const listener of this.pausedListeners.splice(0)) {
      listener(params);
    }
  }

  // Pauses the thread and gives its call frames, then lets it run on.
  async stack(ms) {
    await within(this.enabled, ms, "its debugger did not start (it never ran free)");
    const paused = new Promise((resolve) => this.pausedListeners.push(resolve));
    await within(this.send("Debugger.pause"), ms, "no answer to Debugger.pause");
    const event = await within(paused, ms,
      "not paused: running no code (an idle worker of the pool) or blocked in a wait");
    this.send("Debugger.resume").catch(() => {});
    return event.callFrames;
  }
}

// A stack as lines, the module's frames named.
function describeFrames(frames, symbols) {
  return frames.map((f) => {
    const index = /^\$func(\d+)$/.exec(f.functionName)?.[1];
    const name = (index !== undefined && symbols.get(index)) || f.functionName || "(anonymous)";
    // A module's frames come without their script's address, at line 1 and a byte's offset.
    const { lineNumber, columnNumber } = f.location;
    return `    ${name}  ${f.url.split("/").pop() || "?"}:${lineNumber + 1}:${columnNumber + 1}`;
  });
}

// Keeps the debugger of `page` and of each of its workers enabled; stacks(ms) then pauses them
// all and describes what each was doing. setOffline(offline) follows the context's.
export async function watchStacks(page) {
  const cdp = await page.context().newCDPSession(page);
  const main = new Thread("main thread", (method, params) => cdp.send(method, params));
  cdp.on("Debugger.paused", (params) => main.paused(params));
  // Workers through the page's session (not flattened: playwright's own sessions are not ours).
  const workers = new Map();
  const pending = new Map();
  let nextId = 1;
  let count = 0;
  cdp.on("Target.attachedToTarget", ({ sessionId, targetInfo }) => {
    if (targetInfo.type !== "worker") {
      return;
    }
    const send = (method, params = {}) => new Promise((resolve, reject) => {
      const id = nextId++;
      pending.set(`${sessionId}/${id}`, { resolve, reject });
      cdp.send("Target.sendMessageToTarget",
        { sessionId, message: JSON.stringify({ id, method, params }) }).catch(reject);
    });
    count += 1;
    workers.set(sessionId, new Thread(`worker ${count} (${targetInfo.url.split("/").pop()})`, send));
  });
  cdp.on("Target.detachedFromTarget", ({ sessionId }) => workers.delete(sessionId));
  cdp.on("Target.receivedMessageFromTarget", ({ sessionId, message }) => {
    const parsed = JSON.parse(message);
    if (parsed.id === undefined) {
      if (parsed.method === "Debugger.paused") {
        workers.get(sessionId)?.paused(parsed.params);
      }
      return;
    }
    const key = `${sessionId}/${parsed.id}`;
    const waiting = pending.get(key);
    pending.delete(key);
    if (parsed.error) {
      waiting?.reject(new Error(parsed.error.message));
    } else {
      waiting?.resolve(parsed.result);
    }
  });
  await cdp.send("Target.setAutoAttach",
    { autoAttach: true, waitForDebuggerOnStart: false, flatten: false,
      filter: [{ type: "worker", exclude: false }, { exclude: true }] });

  const stacks = async (ms) => {
    const symbols = readSymbols();
    const threads = [main, ...workers.values()];
    const results = await Promise.allSettled(threads.map((t) => t.stack(ms)));
    const lines = [];
    // Those that gave no stack, grouped by why: the pool's idle workers are most of them.
    const without = new Map();
    results.forEach((result, i) => {
      if (result.status === "fulfilled") {
        lines.push(`  ${threads[i].name}:`, ...describeFrames(result.value, symbols));
      } else {
        const why = result.reason.message;
        without.set(why, [...(without.get(why) || []), threads[i].name]);
      }
    });
    for (const [why, names] of without) {
      lines.push(`  ${names.join(", ")}: ${why}`);
    }
    if (symbols.size === 0) {
      lines.push(`  (no function names: ${symbolsFile} is missing)`);
    }
    return lines.join("\n");
  };
  // Chromium's network emulation counts each session's: with one of ours beside playwright's,
  // the page is back online after a reload unless ours is offline too.
  const setOffline = (offline) => cdp.send("Network.emulateNetworkConditions",
    { offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  return { stacks, setOffline };
}
