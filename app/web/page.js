// The page around the game: checks that the browser can show it, downloads
// the program and its packed files with a progress bar (and a retry button
// when that fails), starts the game on the canvas, shows its notices, and
// offers the page's script a small interface:
//   pairmatch.autoplay(levels, seed) -> Promise of the bot's lines, each also
//       logged; the same lines as `pairmatch --headless --autoplay --levels N
//       --seed S --api-url <this server>` on a desktop with a fresh data folder
//   pairmatch.state()   -> the running game's state (app/page_probe.h)
//   pairmatch.flushed() -> Promise, settled when the data folder has next been
//       written to IndexedDB
//   pairmatch.written() -> whether every change of the data folder is in IndexedDB
//   pairmatch.dataFile(name) -> a file of the data folder as text, or null
//   pairmatch.audioStates() -> the states of the game's audio contexts ("suspended", "running")
//   pairmatch.largestLevelFrameMs(frames) -> Promise of the developers' frame measure:
//       this page plays the largest level and times settled frames, {work, interval}
//       in milliseconds (bench/web_page_bench.cpp)
//   pairmatch.timings   -> page-relative milliseconds: started, downloaded, firstFrame
//       (and framesDone after ?frames=N)
// The page's address may carry the game's options: ?seed=S, ?frames=N (a
// still picture of N fixed-length frames, as the desktop's --screenshot
// takes), ?fps=30, ?verbose; anything else is the install's referrer.
(function () {
  'use strict';

  var loader = document.getElementById('loader');
  var bar = document.querySelector('#bar > div');
  var status = document.getElementById('status');
  var retry = document.getElementById('retry');
  var notice = document.getElementById('notice');
  var files = ['pairmatch.wasm', 'pairmatch.data'];
  var timings = {started: performance.now()};
  var game = null;
  var flushWaiters = [];
  var measureWaiters = [];

  function say(text) { status.textContent = text; }

  function fatal(text) {
    loader.style.display = 'flex';
    document.getElementById('bar').style.display = 'none';
    retry.style.display = 'none';
    say(text);
  }

  function browserHasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // Browsers keep sound off until the player touches the page; contexts made
  // before that are resumed on the first tap, click or key.
  var audioContexts = [];
  ['AudioContext', 'webkitAudioContext'].forEach(function (name) {
    var Original = window[name];
    if (!Original) return;
    window[name] = function (options) {
      var context = new Original(options);
      audioContexts.push(context);
      return context;
    };
    window[name].prototype = Original.prototype;
  });
  function resumeAudio() {
    audioContexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });

  // One file, with its bytes counted as they arrive.
  function download(name, progress) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      var expected = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (bytes) { progress(bytes.byteLength, bytes.byteLength); return bytes; });
      }
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(received);
            var at = 0;
            chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
            progress(received, received);
            return whole.buffer;
          }
          chunks.push(step.value);
          received += step.value.length;
          progress(received, Math.max(expected, received));
          return next();
        });
      }
      return next();
    });
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      if (window.createPairMatch) { resolve(); return; }
      var script = document.createElement('script');
      script.src = src;
      script.onload = function () { resolve(); };
      script.onerror = function () { script.remove(); reject(new Error(src + ' could not be downloaded')); };
      document.body.appendChild(script);
    });
  }

  // The game's options from the page's address; the game talks to the server
  // that served the page, and whatever else the address carries is the
  // install's referrer (an ad's "?pid=...&c=...").
  var gameOptions = ['seed', 'frames', 'fps'];
  function gameArguments() {
    var query = new URLSearchParams(location.search);
    var args = ['--api-url', location.origin];
    var referrer = new URLSearchParams();
    query.forEach(function (value, name) {
      if (gameOptions.indexOf(name) >= 0) args.push('--' + name, value);
      else if (name === 'verbose') args.push('--verbose');
      else referrer.append(name, value);
    });
    if (referrer.toString()) args.push('--referrer', referrer.toString());
    return args;
  }

  function onGameEvent(kind, text) {
    if (kind === 'largest-level-frame') {
      var waiting = measureWaiters;
      measureWaiters = [];
      var figures = text.split(' ').map(Number);
      waiting.forEach(function (resolve) { resolve({work: figures[0], interval: figures[1]}); });
    } else if (kind === 'frames-done') {
      timings.framesDone = performance.now();
    } else if (kind === 'first-frame') {
      timings.firstFrame = performance.now();
      loader.style.display = 'none';
    } else if (kind === 'notice') {
      notice.textContent = text;
      notice.style.display = 'block';
    } else if (kind === 'fatal' || kind === 'ended') {
      fatal(text);
    }
  }

  function start() {
    retry.style.display = 'none';
    document.getElementById('bar').style.display = 'block';
    say('Downloading the game…');
    var done = {}, total = {};
    function progress(name) {
      return function (got, of) {
        done[name] = got;
        total[name] = of;
        var sumDone = 0, sumTotal = 0;
        files.forEach(function (file) { sumDone += done[file] || 0; sumTotal += total[file] || 0; });
        bar.style.width = (sumTotal ? Math.min(100, 100 * sumDone / sumTotal) : 0) + '%';
      };
    }
    Promise.all([loadScript('pairmatch.js')].concat(files.map(function (name) { return download(name, progress(name)); })))
      .then(function (results) {
        timings.downloaded = performance.now();
        say('Starting…');
        var data = results[2];
        return window.createPairMatch({
          canvas: document.getElementById('canvas'),
          arguments: gameArguments(),
          wasmBinary: results[1],
          getPreloadedPackage: function () { return data; },
          onGameEvent: onGameEvent,
          onDataFolderFlushed: function () {
            var waiting = flushWaiters;
            flushWaiters = [];
            waiting.forEach(function (resolve) { resolve(); });
          },
          print: function (line) { console.log(line); },
          printErr: function (line) { console.warn(line); }
        });
      })
      .then(function (instance) { game = instance; })
      .catch(function (error) {
        console.error('the game could not be downloaded: ' + error.message);
        say('The game could not be downloaded. Check the connection and try again.');
        retry.style.display = 'inline-block';
      });
  }

  function autoplay(levels, seed) {
    return new Promise(function (resolve, reject) {
      var worker = new Worker('bot_worker.js');
      var lines = [];
      worker.onmessage = function (message) {
        if (message.data.line !== undefined) {
          console.log(message.data.line);
          lines.push(message.data.line);
        } else if (message.data.done) {
          worker.terminate();
          resolve(lines);
        }
      };
      worker.onerror = function (error) {
        worker.terminate();
        reject(new Error(error.message));
      };
      worker.postMessage({levels: levels, seed: seed});
    });
  }

  window.pairmatch = {
    autoplay: autoplay,
    state: function () { return game ? JSON.parse(game.UTF8ToString(game._pm_page_state())) : {}; },
    flushed: function () { return new Promise(function (resolve) { flushWaiters.push(resolve); }); },
    largestLevelFrameMs: function (frames) {
      return new Promise(function (resolve) {
        measureWaiters.push(resolve);
        game._pm_page_measure_largest_level(frames);
      });
    },
    audioStates: function () { return audioContexts.map(function (context) { return context.state; }); },
    written: function () { return !!(game && game.dataFolderWritten && game.dataFolderWritten()); },
    dataFile: function (name) {
      try {
        return game ? game.FS.readFile('/pairmatch/' + name, {encoding: 'utf8'}) : null;
      } catch (e) {
        return null;
      }
    },
    timings: timings
  };

  retry.addEventListener('click', start);
  if (!browserHasWebGL2()) {
    fatal('This browser cannot show the game: it needs WebGL 2, which is turned off or missing here.');
    return;
  }
  start();
})();
