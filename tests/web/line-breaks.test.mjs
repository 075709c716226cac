// The web build breaks every shipped text into the same lines as the desktop build: the same
// program (LineBreaks.cpp) built for each, one run natively and one by Node.js, in the game's
// font at the same widths. Needs both builds: QUINDLE_LINE_BREAKS names the desktop's program
// (build/test/quindle_line_breaks unless set), build/web-build holds the web one.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { test } from "node:test";
import { root } from "./browser.mjs";

const font = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";
const content = path.join(root, "content");
const desktop = process.env.QUINDLE_LINE_BREAKS || path.join(root, "build/test/quindle_line_breaks");
const web = path.join(root, "build/web-build/quindle_line_breaks.js");
const icuData = path.join(root, "build/web-deps/prefix/share/icu");

const run = (command, args) =>
  execFileSync(command, args, { encoding: "utf8", maxBuffer: 64 << 20 }).split("\n");

test("every shipped text breaks into the same lines in the browser as on the desktop", () => {
  const expected = run(desktop, [content, font]);
  // Emscripten 3.1.6 loads its module with fetch when Node.js has one, which reads no files.
  const got = run(process.execPath, ["--no-experimental-fetch", web, content, font, icuData]);
  assert.match(expected[0], /^[1-9]\d* texts$/);
  // The first line that differs, rather than the whole of both.
  const at = expected.findIndex((line, i) => line !== got[i]);
  assert.equal(at === -1 ? null : got[at], at === -1 ? null : expected[at],
    `line ${at + 1} of the breaks differs`);
  assert.equal(got.length, expected.length);
});
