import fs from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

export const siteFolder = new URL('../../build/web', import.meta.url).pathname;

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.woff2': 'font/woff2',
  '.mp3': 'audio/mpeg',
  '.wav': 'audio/wav',
};
const compressible = /\.(html|css|js|json|wasm|svg)$/;

// A request handler that serves the site's own files, at `base`, and nothing else.
export function serveSite(base = '/') {
  const zipped = new Map();
  const zip = (file) => {
    const { mtimeMs } = fs.statSync(file);
    if (zipped.get(file)?.mtimeMs !== mtimeMs) zipped.set(file, { mtimeMs, body: gzipSync(fs.readFileSync(file)) });
    return zipped.get(file).body;
  };

  return (request, response) => {
    const [address] = request.url.split('?');
    const name = address === base ? 'index.html' : address.slice(base.length);
    const isThere = address.startsWith(base) && fs.existsSync(siteFolder) && fs.readdirSync(siteFolder).includes(name);
    if (!isThere) return response.writeHead(404).end('Not found\n');

    const file = path.join(siteFolder, name);
    const zips = compressible.test(name) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
    response.writeHead(200, {
      'Content-Type': types[path.extname(name)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ...(zips && { 'Content-Encoding': 'gzip' }),
    });
    response.end(zips ? zip(file) : fs.readFileSync(file));
  };
}
