// The bot in a worker of its own: a fresh run of the program, as a desktop
// would start it, that prints a line per level and ends.
self.onmessage = function (message) {
  importScripts('pairmatch.js');
  var args = ['--headless', '--autoplay', '--levels', String(message.data.levels), '--seed', String(message.data.seed),
              '--data-dir', '/bot', '--api-url', self.location.origin];
  self.createPairMatch({
    arguments: args,
    print: function (line) { self.postMessage({line: line}); },
    printErr: function (line) { console.warn(line); },
    postRun: [function () { self.postMessage({done: true}); }]
  });
};
