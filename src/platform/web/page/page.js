// The page around the game: starts the module once the page may run threads, keeps the service
// worker for offline play, lets sound start with the first tap, and shows what the player must
// know (storage that cannot keep progress, a game that could not start).
"use strict";
(() => {
  // The module the page runs: the game's, or another named by the script element.
  const module = document.currentScript.dataset.module || "quindle.js";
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

  const startGame = () => {
    globalThis.Module = {
      canvas,
      print: (text) => console.log(text),
      printErr: (text) => console.log(text),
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
