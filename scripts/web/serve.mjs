// A static file server for the game's page on the loopback address, with Node's standard
// library only (Node comes with the project's dependencies: scripts/deps.sh).
//   node scripts/web/serve.mjs FOLDER [PORT]     PORT 0 (the default) takes a free one
// It prints "serving FOLDER at http://127.0.0.1:PORT/" once it listens. Only files inside FOLDER
// are served, by GET or HEAD; nothing outside it is reached, by '..' or by a link.
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

// What a site must send for the page to work (docs/web.md): wasm must be application/wasm for
// streaming compilation; the package is plain bytes.
export const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.plist': 'application/xml',
  '.md': 'text/markdown; charset=utf-8',
};

export async function startServer(root, port = 0) {
  const base = path.resolve(root);
  const realBase = await fs.realpath(base);
  const server = http.createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.resolve(base, '.' + path.posix.normalize('/' + name));
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(404).end();
      return;
    }
    let stat = null;
    try {
      // A link inside the folder that leads out of it is not served either.
      const real = await fs.realpath(file);
      if (real === realBase || real.startsWith(realBase + path.sep)) stat = await fs.stat(real);
    } catch {
      stat = null;
    }
    if (!stat || !stat.isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    res.writeHead(200, {
      'Content-Type': MIME_TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': stat.size,
      // A rebuilt game is fetched again at once (docs/web.md says what a real site does).
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node scripts/web/serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  try {
    await fs.access(path.join(root, 'index.html'));
  } catch {
    console.error(`serve: ${root} has no index.html (build the page first: cmake --build --preset web)`);
    process.exit(1);
  }
  const server = await startServer(root, Number(port || 0)).catch((e) => {
    console.error(`serve: cannot listen on 127.0.0.1:${port || 0}: ${e.message}`);
    process.exit(1);
  });
  console.log(`serving ${root} at http://127.0.0.1:${server.address().port}/`);
}
