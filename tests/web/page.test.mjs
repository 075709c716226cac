// The web build in a real browser (Debian's headless chromium): the title drawn as the desktop
// draws it, taps by mouse and by finger, progress kept across a reload, the page served by its
// service worker with the network cut. Needs build/web (./dev web) and the desktop's headless
// driver for the reference picture (QUINDLE_BINARY, build/release/quindle unless set).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { PNG } from "pngjs";
import { ask, openBrowser, openBrowsers, root, serve, tap, waitForEvent, waitForState } from
  "./browser.mjs";
import { bounded } from "./hang-report.mjs";

const pageFolder = process.env.QUINDLE_WEB_PAGE || path.join(root, "build/web");
const driver = process.env.QUINDLE_BINARY || path.join(root, "build/release/quindle");
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "quindle-web-test-"));

let server;
let browser;
let page;
const problems = [];  // errors in the console and uncaught exceptions, every test's

// Each test takes a few seconds (up to 20 on two busy cores); past its bound it fails with what
// the page was doing.
const bound = 120;
// A test that uses a browser of its own says `shared: false`; every browser's debugger is ready for
// the report.
const watched = { watched: true };
const pageTest = (name, run, options) => test(name, bounded(bound, run, options));

before(async () => {
  server = await serve(pageFolder);
  browser = await openBrowser(watched);
  page = browser.page;
  page.on("console", (message) => {
    if (message.type() === "error") {
      problems.push(message.text());
    }
  });
  page.on("pageerror", (error) => problems.push(String(error)));
}, { timeout: bound * 1000 });

after(async () => {
  // Also those of a test that hung.
  for (const open of [...openBrowsers]) {
    await open.close();
  }
  server?.stop();
  fs.rmSync(scratch, { recursive: true, force: true });
}, { timeout: bound * 1000 });

// How far two pictures of the same size differ: the mean difference of a channel (0-255) and the
// share of pixels with a channel off by more than 32.
function difference(a, b) {
  assert.equal(`${a.width}x${a.height}`, `${b.width}x${b.height}`);
  let sum = 0;
  let far = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(a.data[i + c] - b.data[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    far += worst > 32 ? 1 : 0;
  }
  const pixels = a.width * a.height;
  return { mean: sum / (pixels * 3), farShare: far / pixels };
}

// The title three seconds after it first shows, as the desktop's off-screen renderer draws it.
function desktopTitle() {
  const file = path.join(scratch, "desktop-title.png");
  execFileSync(driver, ["--headless", "--save-dir", path.join(scratch, "driver-saves")], {
    input: `wait 3\nscreenshot ${file}\n`, stdio: ["pipe", "ignore", "ignore"],
  });
  return PNG.sync.read(fs.readFileSync(file));
}

pageTest("the page loads without an error and draws the title as the desktop does", async () => {
  await page.goto(server.url);
  await waitForEvent(page, "title");
  assert.equal(await page.evaluate(() => crossOriginIsolated), true);
  await page.waitForTimeout(3000);
  const shot = PNG.sync.read(await page.locator("#canvas").screenshot());
  fs.writeFileSync(path.join(scratch, "browser-title.png"), PNG.sync.write(shot));
  const { mean, farShare } = difference(shot, desktopTitle());
  console.log(`title: mean difference ${mean.toFixed(3)}, far ${(farShare * 100).toFixed(3)} %`);
  // The same pictures and text; WebGL's scaling and blending round a little differently.
  assert.ok(mean < 1 && farShare < 0.002, `the title differs: mean ${mean}, far ${farShare}`);
  assert.deepEqual(problems, []);
});

pageTest("a mouse click on Start enters the game, and taps by finger pick an item up", async () => {
  await tap(page, "StartButton", "mouse");
  // The opening plays with the UI layer hidden; the game is playable once it is back.
  await waitForState(page, (s) => s.screen === "game" && s.room === "Room01_01" && s.ui,
    "in the first room after the opening", 20000);
  const rooms = [["ArrowLeft", "Room02_03"], ["ArrowLeft", "Room02_01"],
    ["HouseLawnSpot", "Room02_01_01"], ["RightBedSpot", "Room02_01_01_04"]];
  for (const [node, room] of rooms) {
    await tap(page, node, "touch");
    await waitForState(page, (s) => s.room === room, `in ${room}`);
  }
  await tap(page, "PliersSpot", "touch");
  await waitForState(page, (s) => s.slots[0].item === "Item002", "holding the pliers");
  assert.deepEqual(problems, []);
});

pageTest("after a reload Continue shows the item in the bar", async () => {
  // The pick-up is durable once the copy to IndexedDB that followed it has completed.
  await page.waitForFunction(() => globalThis.quindlePage.storage === "durable");
  await page.reload();
  await waitForEvent(page, "title");
  await tap(page, "ContinueButton", "touch");
  const state = await waitForState(page, (s) => s.screen === "game", "in the game");
  assert.equal(state.slots[0].item, "Item002");
  assert.equal((await ask(page, "shown ItemSlot0")).shown, true);
  assert.deepEqual(problems, []);
});

pageTest("without storage the game plays from memory and the page says so", async () => {
  const own = await openBrowser(watched);
  try {
    // A browser that offers no IndexedDB, as some private windows do.
    await own.context.addInitScript(() => {
      delete globalThis.indexedDB;
    });
    await own.page.goto(server.url);
    await waitForEvent(own.page, "title");
    assert.equal(await own.page.evaluate(() => globalThis.quindlePage.storage), "memory");
    assert.match(await own.page.locator("#notice").innerText(), /cannot keep the game's progress/);
    await tap(own.page, "StartButton");
    await waitForState(own.page, (s) => s.screen === "game", "in the game");
  } finally {
    await own.close();
  }
}, { shared: false });

pageTest("a link opens in a new tab, with no way back to the game's page", async () => {
  // Links recorded, not followed.
  const own = await openBrowser(watched);
  try {
    await own.context.addInitScript(() => {
      window.open = (...opened) => {
        (globalThis.openedLinks ||= []).push(opened);
        return null;
      };
    });
    await own.page.goto(server.url);
    await waitForEvent(own.page, "title");
    await tap(own.page, "OptionsButton");
    await waitForState(own.page, (s) => s.dialogs.OptionDialog, "with the options open");
    await tap(own.page, "PolicyButton", "touch");
    await own.page.waitForFunction(() => globalThis.openedLinks?.length === 1);
    const [[url, target, features]] = await own.page.evaluate(() => globalThis.openedLinks);
    assert.match(url, /^https:\/\//);
    assert.equal(target, "_blank");
    assert.match(features, /noopener/);
  } finally {
    await own.close();
  }
}, { shared: false });

pageTest("on a machine of two cores the page starts and plays", async () => {
  // The page's pool of workers and the scene loader's threads are sized by the cores the browser
  // reports: the main scene, read on the main thread in one frame, needs more files read than
  // there are workers in a small pool.
  const own = await openBrowser(watched);
  try {
    await own.context.addInitScript(() => {
      Object.defineProperty(Navigator.prototype, "hardwareConcurrency", { get: () => 2 });
    });
    await own.page.goto(server.url);
    await waitForEvent(own.page, "title");
    assert.equal(await own.page.evaluate(() => navigator.hardwareConcurrency), 2);
    await tap(own.page, "StartButton");
    await waitForState(own.page, (s) => s.screen === "game", "in the game");
  } finally {
    await own.close();
  }
}, { shared: false });

pageTest("a browser set to Japanese gets the Japanese texts", async () => {
  const own = await openBrowser({ ...watched, locale: "ja-JP" });
  try {
    await own.page.goto(server.url);
    await waitForEvent(own.page, "title");
    assert.equal((await ask(own.page, "text StartButton/Label")).text, "はじめから");
  } finally {
    await own.close();
  }
}, { shared: false });

pageTest("on a host without the isolation headers the service worker gives them", async () => {
  const plain = await serve(pageFolder, { plain: true });
  const own = await openBrowser(watched);
  try {
    // The first visit installs the worker and reloads once under it.
    await own.page.goto(plain.url);
    await waitForEvent(own.page, "title");
    assert.equal(await own.page.evaluate(() => crossOriginIsolated), true);
  } finally {
    await own.close();
    plain.stop();
  }
}, { shared: false });

pageTest("with the network cut the service worker serves the page", async () => {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  // No server and no network: only the worker's kept copy can answer.
  server.stop();
  await browser.setOffline(true);
  await page.reload();
  await waitForEvent(page, "title");
  assert.equal(await page.evaluate(() => navigator.onLine), false);
  assert.deepEqual(problems, []);
});
