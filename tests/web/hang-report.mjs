// Bounds for the browser tests: a test that runs past its time fails with what the page was doing
// (its console so far, the call stacks of its main thread and of its workers) instead of hanging
// the run.
import { openBrowsers } from "./browser.mjs";
import { expired, race, within } from "./stacks.mjs";

// The report on the browsers open now: each page's address, its console and its stacks.
async function report(consoleLines) {
  const parts = [];
  for (const browser of openBrowsers) {
    parts.push("console (the last lines):",
      ...browser.console.slice(-consoleLines).map((line) => `  ${line}`));
    for (const [page, watching] of browser.watchers) {
      parts.push(`page ${page.url()}`);
      parts.push(await watching.then((w) => w.stacks(5000), (e) => `  no stacks: ${e.message}`));
    }
  }
  return parts.join("\n");
}

// `run` bounded to `seconds`: past them, the test fails with the report on the browsers open at
// that moment, as it does when `run` fails on the shared page (`shared`). Once one has run out,
// later calls fail at once: a page that hung once hangs again, and each would wait its bound.
let hung = false;
export function bounded(seconds, run, { shared = true, consoleLines = 80 } = {}) {
  return async () => {
    if (hung) {
      throw new Error("not run: an earlier test hung");
    }
    let failure;
    try {
      if ((await race(run(), seconds * 1000)) !== expired) {
        return;
      }
      hung = true;
      failure = new Error(`did not finish in ${seconds} s`);
    } catch (e) {
      if (!shared) {
        throw e;  // its own browser is closed by now
      }
      failure = e;
    }
    const text = await within(report(consoleLines), 60000, "the report itself hung")
      .catch((e) => e.message);
    failure.message += `\nwhat the page was doing then:\n${text}`;
    throw failure;
  };
}
