#!/usr/bin/env node
'use strict';
// Serves the web build (index.html, mowhouse.js, mowhouse.wasm) from one directory on the
// loopback address only. Run: node web/serve.js [DIR] [PORT] (defaults build-web, 8080).

const fs = require('fs');
const http = require('http');
const path = require('path');

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

// Resolves with the listening server; `port` 0 lets the system choose (server.address().port).
function serve(dir, port = 0) {
  const root = fs.realpathSync(dir);
  const server = http.createServer((request, response) => {
    const fail = (code) => {
      response.writeHead(code, { 'Content-Type': 'text/plain' });
      response.end(String(code));
    };
    if (request.method !== 'GET' && request.method !== 'HEAD') return fail(405);
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      return fail(400);
    }
    if (name === '/') name = '/index.html';
    // Only the build's own files: nothing outside the directory, no hidden files, known types.
    const file = path.join(root, path.normalize(name));
    const type = kTypes[path.extname(file)];
    if (!type || !file.startsWith(root + path.sep) || path.basename(file).startsWith('.')) return fail(404);
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile()) return fail(404);
      response.writeHead(200, { 'Content-Type': type, 'Content-Length': stat.size, 'Cache-Control': 'no-cache' });
      if (request.method === 'HEAD') return response.end();
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const dir = process.argv[2] || 'build-web';
  const port = Number(process.argv[3] || 8080);
  serve(dir, port).then((server) => {
    console.log('serving ' + dir + ' at http://127.0.0.1:' + server.address().port + '/ (Ctrl-C stops)');
  }, (error) => {
    console.error('serve: ' + error.message);
    process.exit(1);
  });
}
