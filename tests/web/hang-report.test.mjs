// The browser tests' bound: a page whose main thread and worker spin for ever fails its test in
// time, with its console and both threads' stacks, and the tests after it fail at once.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openBrowser } from "./browser.mjs";
import { bounded } from "./hang-report.mjs";

let browser;

before(async () => {
  browser = await openBrowser({ watched: true });
});

after(async () => {
  await browser?.close();
});

// A worker and then the main thread that never return, each in a function of its own name.
const spinningPage = `<script>
  const worker = new Worker(URL.createObjectURL(new Blob([
    "function workerSpinsForEver() { for (;;) {} } onmessage = () => workerSpinsForEver();"])));
  function mainThreadSpinsForEver() { for (;;) {} }
  function spin() {
    worker.postMessage("spin");
    console.log("about to spin");
    mainThreadSpinsForEver();
  }
</script>`;

test("a test that hangs fails in time with the page's console and its threads' stacks",
  async () => {
    await browser.page.setContent(spinningPage);
    // The worker's debugger is enabled once the worker has been announced, soon after it starts.
    await browser.page.waitForTimeout(1000);
    const started = Date.now();
    const hanging = bounded(2, () => browser.page.evaluate(() => spin()));
    const failure = await hanging().then(() => null, (e) => e);
    assert.ok(failure, "the hung test passed");
    assert.ok(Date.now() - started < 60000, `reported after ${Date.now() - started} ms`);
    assert.match(failure.message, /did not finish in 2 s/);
    assert.match(failure.message, /log: about to spin/);
    assert.match(failure.message, /main thread:\n\s+mainThreadSpinsForEver/);
    assert.match(failure.message, /worker 1 \(.*\):\n\s+workerSpinsForEver/);

    for (const shared of [true, false]) {
      await assert.rejects(bounded(2, async () => {}, { shared })(), /an earlier test hung/);
    }
  });
