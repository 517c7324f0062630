// The page around the game in a browser (app/WebMain.cpp is the game's side):
// - the canvas is as large as the window allows with the art's proportions (1400 x 768);
// - the stored progress: /data is mounted on IndexedDB and filled from it before the game
//   starts; the game copies it back after every change;
// - sound starts at the first touch, click or key, as browsers require;
// - the browser's back (button or gesture) is the game's back key, as Escape is;
// - what the game reports (an autoplay's result) is shown and kept in window.cookingResult,
//   the moment of the first drawn frame in window.cookingFirstFrame (ms since the page began);
// - it loads the package (cooking-data.js, cooking.data) and the game (cooking.js, or
//   cooking-autoplay.js for ?autoplay=).
(function () {
  'use strict';
  var DESIGN_WIDTH = 1400, DESIGN_HEIGHT = 768;
  var canvas = document.getElementById('canvas');
  var params = new URLSearchParams(location.search);
  var verbose = params.has('verbose') && params.get('verbose') !== '0';

  function fitCanvas() {
    var k = Math.min(window.innerWidth / DESIGN_WIDTH, window.innerHeight / DESIGN_HEIGHT);
    canvas.style.width = Math.max(1, Math.floor(DESIGN_WIDTH * k)) + 'px';
    canvas.style.height = Math.max(1, Math.floor(DESIGN_HEIGHT * k)) + 'px';
  }
  fitCanvas();
  // Registered before the game's own handler, which then reads the new size.
  window.addEventListener('resize', fitCanvas);

  function report(ok, text) {
    window.cookingResult = { ok: ok, text: text };
    var box = document.getElementById('report');
    box.innerHTML = '';
    var sign = document.createElement('b');
    sign.textContent = ok ? '\u2714' : '\u2716';
    box.appendChild(sign);
    box.appendChild(document.createTextNode(text));
    box.hidden = false;
    (ok ? console.log : console.error)(text);
  }

  // The game's log: errors always, the rest when the address asks for it (?verbose=1).
  function logLine(line) {
    if (line.indexOf('[startup] first frame shown') === 0 && window.cookingFirstFrame === undefined)
      window.cookingFirstFrame = performance.now();
    if (line.indexOf('[error]') === 0) console.error(line);
    else if (verbose) console.log(line);
  }

  window.Module = {
    canvas: canvas,
    print: logLine,
    printErr: logLine,
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      addRunDependency('stored-progress');
      FS.syncfs(true, function (err) {
        if (err) console.error('cooking: the stored progress could not be read from IndexedDB; starting without it');
        removeRunDependency('stored-progress');
      });
    }],
    cookingReport: report,
    // The game ended itself (the title screen's back): leave the page as an app would close,
    // or offer to play again when there is nowhere to go back to.
    cookingEnded: function () {
      ended = true;
      var again = document.getElementById('again');
      again.hidden = false;
      again.onclick = function () { location.reload(); };
      history.go(-2);
    },
  };

  // Sound: SDL makes its audio context when the game opens sound, before any touch; browsers
  // keep such a context silent until the person touches the page.
  function unlockSound() {
    var sdl = window.Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, unlockSound, { capture: true, passive: true });
  });

  // The package of resources first (it hands its files to the game's loader), then the game:
  // the build with the autoplay when the address asks for it.
  function load(src, next) {
    var script = document.createElement('script');
    script.src = src;
    script.onload = next || null;
    script.onerror = function () { report(false, 'cooking: ' + src + ' could not be loaded'); };
    document.body.appendChild(script);
  }
  load('cooking-data.js');
  load(params.has('autoplay') ? 'cooking-autoplay.js' : 'cooking.js');

  // Back: one history entry of our own, so the browser's back stays on the page and reaches
  // the game; it is put back at once for the next one.
  history.pushState({ cooking: true }, '');
  var ended = false;
  window.addEventListener('popstate', function () {
    if (ended) return;
    if (window.Module._cooking_back) window.Module._cooking_back();
    history.pushState({ cooking: true }, '');
  });
})();
