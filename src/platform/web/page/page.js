// The page around the game: starts the module once the page may run threads, keeps the service
// worker for offline play, lets sound start with the first tap, and shows what the player must
// know (storage that cannot keep progress, a game that could not start).
"use strict";
(() => {
  // The module the page runs: the game's, or another named by the script element.
  const module = document.currentScript.dataset.module || "quindle.js";
  // The files the module reads, packed (build/web's quindle.data), and the list of where each
  // lies in it, when it reads any.
  const files = document.currentScript.dataset.files;
  const fileList = document.currentScript.dataset.fileList;
  // Where the module keeps the saves over the browser's storage, when it keeps any: read in while
  // the runtime still waits for its workers, where the game's start would wait for it after them.
  const storage = document.currentScript.dataset.storage;
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const notice = document.getElementById("notice");
  const say = (text) => {
    notice.textContent = text;
    notice.style.display = "block";
  };

  // What the game tells the page (see src/platform/web); tests and benchmarks read it too.
  const page = (globalThis.quindlePage = globalThis.quindlePage || {});
  page.events = [];
  page.frames = [];  // milliseconds each frame took to run, the latest ones
  page.event = (name) => {
    page.events.push(name);
    if (name === "title") {
      loading.remove();
    }
  };
  page.frame = (ms) => {
    page.frames.push(ms);
    if (page.frames.length > 20000) {
      page.frames.splice(0, 10000);
    }
  };
  page.storageChanged = (state) => {
    if (state === "memory") {
      say("This browser cannot keep the game's progress: it plays on from memory, and a " +
          "reload starts afresh.");
    }
  };
  page.failed = (text) => say("The game could not start: " + text);

  // Browsers start sound only after a gesture: the audio is resumed on the first tap or key.
  const resumeSound = () => {
    const sdl = globalThis.Module && globalThis.Module.SDL2;
    const context = sdl && sdl.audioContext;
    if (context && context.state === "suspended") {
      context.resume();
    }
  };
  for (const type of ["pointerdown", "touchend", "keydown"]) {
    document.addEventListener(type, resumeSound, { capture: true });
  }

  // The module is fetched on its own first, and the files it reads once it is in: the runtime
  // waits longest for the module (compiled, then loaded by each of its workers), the files are
  // needed only when the program starts, and fetched at once the two would share the
  // connection. They are placed in the module's file system as soon as they are in, while the
  // runtime still waits for its workers, and it waits for them too.
  let filesFetched = null;
  const fetchFiles = () => {
    const fetched = (name, read) => fetch(name, { credentials: "same-origin" }).then((response) => {
      if (!response.ok) {
        throw new Error(name + ": " + response.status);
      }
      return read(response);
    });
    if (!filesFetched && files) {
      filesFetched = Promise.all([fetched(files, (r) => r.arrayBuffer()),
        fetched(fileList, (r) => r.json())]);
    }
  };
  const placeFiles = ([bytes, list]) => {
    const folders = new Set();
    for (const { filename, start, end } of list.files) {
      const folder = filename.slice(0, filename.lastIndexOf("/"));
      if (!folders.has(folder)) {
        folders.add(folder);
        Module.FS.mkdirTree(folder);
      }
      Module.FS.createDataFile(folder, filename.slice(folder.length + 1),
        new Uint8Array(bytes, start, end - start), true, true, true);
    }
  };
  const loadFiles = () => {
    fetchFiles();
    const waiting = "the page's files";
    Module.addRunDependency(waiting);
    filesFetched.then(placeFiles).then(() => Module.removeRunDependency(waiting),
      () => say("The game's files could not be loaded."));
  };
  // The module's response, telling fetchFiles when its last byte is in.
  const fetchModule = (file) => fetch(file, { credentials: "same-origin" }).then((response) => {
    if (!response.ok || !response.body) {
      fetchFiles();
      return response;
    }
    const watched = response.body.pipeThrough(new TransformStream({ flush: fetchFiles }));
    return new Response(watched, { status: response.status, headers: response.headers });
  });
  const instantiateWasm = (imports, receive) => {
    const file = module.replace(/\.js$/, ".wasm");
    WebAssembly.instantiateStreaming(fetchModule(file), imports)
      // A host that serves the module under another type: compiled once all of it is in.
      .catch(() => fetch(file, { credentials: "same-origin" })
        .then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.instantiate(bytes, imports)))
      .then(({ instance, module: compiled }) => {
        if (files) {
          loadFiles();
        }
        if (storage && Module.quindleStorageRead) {
          Module.quindleStorageRead(storage);
        }
        receive(instance, compiled);
      })
      .catch((error) => say("The game could not start: " + error));
    return {};
  };

  const startGame = () => {
    globalThis.Module = {
      canvas,
      print: (text) => console.log(text),
      printErr: (text) => console.log(text),
      instantiateWasm,
    };
    const script = document.createElement("script");
    script.src = module;
    script.onerror = () => say("The game's files could not be loaded.");
    document.body.appendChild(script);
  };

  const serviceWorker = "serviceWorker" in navigator ? navigator.serviceWorker : null;
  if (globalThis.crossOriginIsolated) {
    sessionStorage.removeItem("quindle-isolating");
    if (serviceWorker) {
      serviceWorker.register("sw.js").catch((error) =>
        console.log("quindle: no offline play (" + error + ")"));
    }
    startGame();
    return;
  }
  // The game's threads need a cross-origin isolated page. A host that does not send the headers
  // gets them from the service worker, which takes the page over on the first visit: the page
  // reloads once then.
  if (serviceWorker && !sessionStorage.getItem("quindle-isolating")) {
    sessionStorage.setItem("quindle-isolating", "1");
    serviceWorker.addEventListener("controllerchange", () => location.reload());
    serviceWorker.register("sw.js").then(() => {
      if (serviceWorker.controller) {
        location.reload();
      }
    }, (error) => say("The game cannot run on this page: " + error));
    return;
  }
  say("The game cannot run on this page: it needs a cross-origin isolated page (see the " +
      "README's section on static hosts).");
})();
