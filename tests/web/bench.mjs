// The web build's budgets, measured in Debian's headless chromium and printed as one line of
// JSON for tools/bench_table.py:
//   firstLoadBytes   every file of build/web gzipped (the service worker keeps them all, so a
//                    first visit fetches each once), as a static host would serve them
//   titleMs, emptyMs the median time from navigation to the first frame of the title screen, and
//                    to the first frame of an empty SDL2 page built the same way
//                    (bench/web/EmptySdlPage.cpp), each in a fresh profile, runs alternating
//   busyFrameMs      the median and the longest frame, drawing included, while the busiest
//                    screen (the game screen with the hint dialog open) is shown
//
//   node tests/web/bench.mjs [RUNS]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { ask, openBrowser, root, serve, tap, waitForEvent, waitForState } from "./browser.mjs";

const runs = Number(process.argv[2] || 5);
const pageFolder = path.join(root, "build/web");
const emptyFolder = path.join(root, "build/web-build/empty-page");

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

function firstLoadBytes() {
  let bytes = 0;
  for (const name of fs.readdirSync(pageFolder)) {
    bytes += zlib.gzipSync(fs.readFileSync(path.join(pageFolder, name)), { level: 9 }).length;
  }
  return bytes;
}

// Navigation to the page's "title" mark, in a browser of its own.
async function timeToTitle(url) {
  const browser = await openBrowser();
  try {
    await browser.page.goto(url);
    await waitForEvent(browser.page, "title");
    return await browser.page.evaluate(
      () => performance.getEntriesByName("quindle-title")[0].startTime);
  } finally {
    await browser.close();
  }
}

async function busiestFrame(url) {
  const browser = await openBrowser();
  const { page } = browser;
  try {
    await page.goto(url);
    await waitForEvent(page, "title");
    await tap(page, "StartButton");
    await waitForState(page, (s) => s.screen === "game" && s.ui, "in the game", 20000);
    await tap(page, "HintButton");
    await waitForState(page, (s) => Object.values(s.dialogs).some((shown) => shown),
      "with the hint dialog open");
    await page.waitForTimeout(1000);  // its first showing done
    const from = await page.evaluate(() => globalThis.quindlePage.frames.length);
    await page.waitForTimeout(3000);
    const frames = await page.evaluate((start) => globalThis.quindlePage.frames.slice(start), from);
    return { median: median(frames), longest: Math.max(...frames), frames: frames.length };
  } finally {
    await browser.close();
  }
}

const game = await serve(pageFolder);
const empty = await serve(emptyFolder);
try {
  const title = [];
  const bare = [];
  for (let i = 0; i < runs; ++i) {
    title.push(await timeToTitle(game.url));
    bare.push(await timeToTitle(empty.url));
  }
  console.log(JSON.stringify({
    firstLoadBytes: firstLoadBytes(),
    titleMs: median(title),
    emptyMs: median(bare),
    runs,
    busyFrameMs: await busiestFrame(game.url),
  }));
} finally {
  game.stop();
  empty.stop();
}
