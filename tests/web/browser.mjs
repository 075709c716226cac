// Debian's chromium, headless, driven by playwright-core against the web build served on this
// machine: what the page tests and the web benchmarks share.
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { watchStacks } from "./stacks.mjs";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// The browser: QUINDLE_CHROMIUM when set, else chromium on PATH. No browser is downloaded.
export function findChromium() {
  const named = process.env.QUINDLE_CHROMIUM;
  if (named) {
    return named;
  }
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("no chromium on PATH (apt-get install chromium, or set QUINDLE_CHROMIUM)");
  }
}

// Serves `folder` with tools/web/serve.py on a free port of 127.0.0.1; `plain`, without the
// isolation headers.
export async function serve(folder, { plain = false } = {}) {
  const options = plain ? ["--plain"] : [];
  const server = spawn("python3", [path.join(root, "tools/web/serve.py"), ...options, folder, "0"], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    server.once("exit", (code) => reject(new Error(`the server ended (${code})`)));
    server.stdout.once("data", (line) => resolve(String(line).match(/http:\S+/)[0]));
  });
  let stopped = false;
  const stop = () => {
    if (!stopped) {
      stopped = true;
      server.kill();
    }
  };
  return { url, stop };
}

// The browsers open now, each with its console so far.
export const openBrowsers = new Set();

// A browser with a profile of its own, a phone-sized viewport at twice the density (so that the
// canvas is drawn at 720 x 1280 device pixels), touch and mouse both; `locale` sets the language
// the page sees; `watched`, each page's debugger enabled for the report on a test that hangs
// (hang-report.mjs), which the benchmarks leave out.
export async function openBrowser({ locale = "en-US", watched = false } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quindle-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");  // chromium's sandbox refuses to run as root
  }
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args,
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, locale,
  });
  const opened = { context, console: [], watchers: new Map() };
  const watch = (page) => {
    if (!watched) {
      return;
    }
    const watching = watchStacks(page);
    watching.catch(() => {});  // said in the report
    opened.watchers.set(page, watching);
    page.on("close", () => opened.watchers.delete(page));
  };
  context.on("page", watch);
  opened.page = context.pages()[0] || await context.newPage();
  if (watched && !opened.watchers.has(opened.page)) {
    watch(opened.page);
  }
  await opened.watchers.get(opened.page);
  // Every page's console, kept for the report on a test that hangs (hang-report.mjs).
  const started = Date.now();
  const keep = (line) => {
    opened.console.push(`${((Date.now() - started) / 1000).toFixed(1)} s ${line}`);
  };
  context.on("console", (message) => keep(`${message.type()}: ${message.text()}`));
  context.on("weberror", (error) => keep(`uncaught: ${error.error()}`));
  // The network cut or back, for the watched pages too (stacks.mjs).
  opened.setOffline = async (offline) => {
    await context.setOffline(offline);
    for (const watching of opened.watchers.values()) {
      await (await watching).setOffline(offline);
    }
  };
  opened.close = async () => {
    openBrowsers.delete(opened);
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  openBrowsers.add(opened);
  return opened;
}

// Waits until the page has been told `event` (quindlePage.events) since it was loaded.
export async function waitForEvent(page, event, timeout = 60000) {
  await page.waitForFunction((name) => globalThis.quindlePage?.events?.includes(name), event,
    { timeout });
}

// The game's answer to a question (PageQueries), as the page asks it.
export function ask(page, line) {
  return page.evaluate((question) => globalThis.quindlePage.ask(question), line);
}

// Taps the node as a person would, at its centre on the canvas: a mouse click or a finger.
export async function tap(page, node, how = "mouse") {
  const where = await ask(page, `where ${node}`);
  if (!where.ok) {
    throw new Error(`cannot find ${node}: ${where.error}`);
  }
  const box = await page.locator("#canvas").boundingBox();
  const x = box.x + (where.x / 720) * box.width;
  const y = box.y + (where.y / 1280) * box.height;
  if (how === "touch") {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.click(x, y);
  }
}

// Polls the game's state until `wanted(state)` holds.
export async function waitForState(page, wanted, what, timeout = 30000) {
  const end = Date.now() + timeout;
  let state;
  while (Date.now() < end) {
    state = await ask(page, "state");
    if (wanted(state)) {
      return state;
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`not ${what} after ${timeout} ms: ${JSON.stringify(state)}`);
}
