// Where a web page's start goes: one load in headless chromium (as tests/web/bench.mjs loads it),
// printed as a timeline from navigation: the files fetched (resource timings), what the page
// logged to its console, and its performance marks. With --profile FILE, the page's main thread
// is also sampled (chromium's profiler) and its costliest functions by own time are printed; a
// module linked with --profiling-funcs names its functions there.
//
//   node bench/web/startup-trace.mjs [--profile FILE] [FOLDER]   (FOLDER: build/web unless given)
import fs from "node:fs";
import path from "node:path";
import { openBrowser, root, serve, waitForEvent } from "../../tests/web/browser.mjs";

const args = process.argv.slice(2);
const profileAt = args.indexOf("--profile");
const profileFile = profileAt >= 0 ? args.splice(profileAt, 2)[1] : null;
const folder = path.resolve(args[0] || path.join(root, "build/web"));

// The functions that took the most of the profile's time themselves.
function costliest(profile, count = 40) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const self = new Map();
  const gaps = profile.timeDeltas;
  profile.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const name = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}`;
    self.set(name, (self.get(name) || 0) + (gaps[i + 1] || 0) / 1000);
  });
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
}

const server = await serve(folder);
const browser = await openBrowser();
try {
  const { page } = browser;
  const logged = [];
  page.on("console", (message) => logged.push(message.text()));
  // Each console line with the page's time, so that the timeline can place it.
  await page.addInitScript(() => {
    const log = console.log.bind(console);
    console.log = (...parts) => log(`@${performance.now().toFixed(1)} ${parts.join(" ")}`);
    // The runtime's steps before main: what it still waits for (the module, the packed files,
    // the worker pool), and when it starts the program.
    let module;
    Object.defineProperty(globalThis, "Module", {
      configurable: true,
      get: () => module,
      set: (value) => {
        module = value;
        module.monitorRunDependencies = (left) => console.log(`runtime waits for ${left} more`);
        module.preRun = [() => console.log("runtime: before main")];
        module.onRuntimeInitialized = () => console.log("runtime: ready, main next");
      },
    });
  });
  let session = null;
  if (profileFile) {
    session = await page.context().newCDPSession(page);
    await session.send("Profiler.enable");
    await session.send("Profiler.setSamplingInterval", { interval: 200 });
    await session.send("Profiler.start");
  }
  await page.goto(server.url);
  await waitForEvent(page, "title");
  const timings = await page.evaluate(() => ({
    resources: performance.getEntriesByType("resource").map((entry) => ({
      name: entry.name.split("/").pop(), start: entry.startTime, end: entry.responseEnd,
    })),
    marks: performance.getEntriesByType("mark").map((mark) => ({ name: mark.name, at: mark.startTime })),
  }));
  const lines = [];
  for (const r of timings.resources) {
    lines.push([r.start, `fetch ${r.name} (until ${r.end.toFixed(1)})`]);
  }
  for (const m of timings.marks) {
    lines.push([m.at, `mark ${m.name}`]);
  }
  for (const text of logged) {
    const match = text.match(/^@([\d.]+) (.*)$/s);
    if (match) {
      lines.push([Number(match[1]), match[2]]);
    }
  }
  lines.sort((a, b) => a[0] - b[0]);
  for (const [at, what] of lines) {
    console.log(`${at.toFixed(1).padStart(8)} ms  ${what}`);
  }
  if (session) {
    const { profile } = await session.send("Profiler.stop");
    fs.writeFileSync(profileFile, JSON.stringify(profile));
    console.log(`\nown time by function (${profileFile}):`);
    for (const [name, ms] of costliest(profile)) {
      console.log(`${ms.toFixed(1).padStart(8)} ms  ${name}`);
    }
  }
} finally {
  await browser.close();
  server.stop();
}
