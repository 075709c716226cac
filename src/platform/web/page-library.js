// The web build's calls into the page, linked into the game's module (--js-library). Each is
// declared in the C++ file that uses it; globalThis.quindlePage is the page's side
// (page/page.js), which tests and benchmarks read as well.
mergeInto(LibraryManager.library, {
  // Mounts IndexedDB's copy of the saves at `path` and reads it in, once a path: the page starts
  // it as soon as the module is in (page/page.js), while the runtime still waits for its workers,
  // and the game's start takes the same reading. Resolves to { ok, what, error }.
  $quindleStorageRead__deps: ["$FS", "$IDBFS"],
  $quindleStorageRead__postset: "Module['quindleStorageRead'] = quindleStorageRead;",
  $quindleStorageRead: function (path) {
    const reads = (quindleStorageRead.reads = quindleStorageRead.reads || new Map());
    if (!reads.has(path)) {
      const page = (globalThis.quindlePage = globalThis.quindlePage || {});
      page.storage = "loading";
      reads.set(path, new Promise((resolve) => {
        try {
          FS.mkdir(path);
          if (typeof indexedDB === "undefined") {
            throw new Error("this browser has no IndexedDB");
          }
          FS.mount(IDBFS, {}, path);
        } catch (error) {
          resolve({ ok: false, what: "cannot use this browser's storage", error });
          return;
        }
        FS.syncfs(true, (error) => resolve(error ?
          { ok: false, what: "cannot read this browser's storage", error } : { ok: true }));
      }));
    }
    return reads.get(path);
  },

  // The saves' storage at `folder`, read in (quindleStorageRead), then
  // quindle_web_storage_ready(ready, ok). Sets quindlePage.sync, which copies the folder back:
  // one copy at a time, a request during a copy served by one more copy after it.
  quindle_storage_open__deps: ["$FS", "$quindleStorageRead"],
  quindle_storage_open: function (folder, ready) {
    const page = (globalThis.quindlePage = globalThis.quindlePage || {});
    const path = UTF8ToString(folder);
    const tell = (state, detail) => {
      page.storage = state;
      if (page.storageChanged) {
        page.storageChanged(state, detail);
      }
    };
    const lost = (what, error) => {
      console.warn("quindle: " + what + " (" + error + "); the game plays on from memory, " +
                   "and a reload loses what was not kept");
      tell("memory", String(error));
    };
    let syncing = false;
    let again = false;
    page.sync = () => {
      if (page.storage === "memory") {
        return;
      }
      if (syncing) {
        again = true;
        return;
      }
      syncing = true;
      tell("syncing");
      FS.syncfs(false, (error) => {
        syncing = false;
        if (error) {
          lost("progress could not be kept in this browser's storage", error);
        } else if (again) {
          again = false;
          page.sync();
        } else {
          tell("durable");
        }
      });
    };
    tell("loading");
    quindleStorageRead(path).then(({ ok, what, error }) => {
      if (ok) {
        tell("durable");
      } else {
        lost(what, error);
      }
      _quindle_web_storage_ready(ready, ok ? 1 : 0);
    });
  },

  quindle_storage_sync: function () {
    if (globalThis.quindlePage && globalThis.quindlePage.sync) {
      globalThis.quindlePage.sync();
    }
  },

  // How long a frame took to run, in milliseconds.
  quindle_tell_frame: function (milliseconds) {
    if (globalThis.quindlePage && globalThis.quindlePage.frame) {
      globalThis.quindlePage.frame(milliseconds);
    }
  },

  // A moment of the game's start ("title": its first frame drawn), also as a performance mark.
  quindle_tell_event: function (event) {
    const name = UTF8ToString(event);
    performance.mark("quindle-" + name);
    if (globalThis.quindlePage && globalThis.quindlePage.event) {
      globalThis.quindlePage.event(name);
    }
  },

  quindle_tell_failure: function (message) {
    const text = UTF8ToString(message);
    console.error("quindle: " + text);
    if (globalThis.quindlePage && globalThis.quindlePage.failed) {
      globalThis.quindlePage.failed(text);
    }
  },

  // quindlePage.ask(LINE): the game's answer (PageQueries) as an object.
  quindle_offer_queries: function (queries) {
    globalThis.quindlePage.ask = (line) => {
      const size = lengthBytesUTF8(line) + 1;
      const text = _malloc(size);
      stringToUTF8(line, text, size);
      try {
        return JSON.parse(UTF8ToString(_quindle_web_ask(queries, text)));
      } finally {
        _free(text);
      }
    };
  },

  quindle_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  // In a new tab, with no way back to the game's page.
  quindle_open_link: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  },
});
