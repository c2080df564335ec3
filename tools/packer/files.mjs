import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { blamingAsset, within } from './mistake.mjs';

export function digest(...parts) {
  const hash = createHash('sha1');
  for (const part of parts) hash.update(part);
  return hash.digest('hex');
}

export function filesBelow(folder, pattern) {
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return filesBelow(file, pattern);
    return pattern.test(entry.name) ? [file] : [];
  }).sort();
}

export function readJson(file) {
  return within(file, () => blamingAsset(() => JSON.parse(fs.readFileSync(file, 'utf8'))));
}

// A folder that ends up holding just what was put, with unchanged files left untouched.
export class Output {
  #files = new Map();

  constructor(folder) {
    this.folder = folder;
  }

  put(name, content) {
    this.#files.set(path.join(this.folder, name), Buffer.from(content));
  }

  write() {
    for (const file of filesBelow(this.folder, /./)) {
      if (!this.#files.has(file)) fs.rmSync(file);
    }
    for (const [file, content] of this.#files) {
      if (fs.existsSync(file) && fs.readFileSync(file).equals(content)) continue;
      fs.mkdirSync(path.dirname(file), { recursive: true });
      fs.writeFileSync(file, content);
    }
  }
}

// Slow results, kept by a digest of what they were made from and of the packer itself.
export class Cache {
  constructor(folder) {
    this.folder = folder;
    const packer = path.dirname(new URL(import.meta.url).pathname);
    this.version = digest(...filesBelow(packer, /\.mjs$/).map((file) => fs.readFileSync(file)));
    fs.mkdirSync(folder, { recursive: true });
  }

  // `make` may be asynchronous, and then so may this.
  get(source, make) {
    const file = path.join(this.folder, digest(this.version, source));
    if (fs.existsSync(file)) return fs.readFileSync(file);
    const keep = (content) => {
      fs.writeFileSync(`${file}.${process.pid}`, content);
      fs.renameSync(`${file}.${process.pid}`, file);
      return Buffer.from(content);
    };
    const made = make();
    return made instanceof Promise ? made.then(keep) : keep(made);
  }
}
