// Makes the static site out of the page, the compiled game and the packer's output.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import subsetFont from 'subset-font';
import { openSync as openFont } from 'fontkit';
import { filesBelow } from '../packer/files.mjs';
import { picturesOfItems } from './item_pictures.mjs';
import { encodeLoop } from './music.mjs';

const [buildFolder, siteFolder] = process.argv.slice(2);
const pageFolder = new URL('../../src/hosts/web/page', import.meta.url).pathname;
const packageFolder = path.join(buildFolder, 'package');

const inSite = (name) => path.join(siteFolder, name);
const packed = (pattern) => filesBelow(packageFolder, pattern);
const copy = (file) => fs.copyFileSync(file, inSite(path.basename(file)));

// One request instead of hundreds, and what the files have in common is compressed once.
function bundle(name, files) {
  const entries = files.map((file) => [path.relative(packageFolder, file), fs.readFileSync(file, 'utf8')]);
  // Alike texts lie side by side, within the compressor's reach.
  entries.sort(([, a], [, b]) => (a < b ? -1 : 1));
  fs.writeFileSync(inSite(name), JSON.stringify(Object.fromEntries(entries)));
}

// In the order in which a player needs them: the title page waits for the first bundle only.
function bundlePictures() {
  const left = new Set(packed(/\.svg$/));
  const take = (files) => files.filter((file) => left.delete(file));
  bundle('title_pictures.json', take(picturesOfItems(packageFolder, ['StartLayer', 'HouseBanner'])));
  bundle('menu_pictures.json', take(picturesOfItems(packageFolder, ['MainLayer', 'ShopKeys2Layer'])));
  bundle('level_pictures.json', [...left]);
}

async function addFonts() {
  for (const file of packed(/\.ttf$/)) {
    const characters = String.fromCodePoint(...openFont(file).characterSet);
    const font = await subsetFont(fs.readFileSync(file), characters, { targetFormat: 'woff2' });
    fs.writeFileSync(inSite(`${path.basename(file, '.ttf')}.woff2`), font);
  }
}

function addSounds() {
  const clips = [];
  let music = null;
  for (const file of packed(/\.wav$/)) {
    const name = path.basename(file, '.wav');
    if (name === 'music') {
      music = { file: 'music.mp3', ...encodeLoop(file, inSite('music.mp3')) };
    } else {
      execFileSync('lame', ['--quiet', '-V', '4', file, inSite(`${name}.mp3`)]);
      clips.push(name);
    }
  }
  const list = `export const clips = ${JSON.stringify(clips)};\nexport const music = ${JSON.stringify(music)};\n`;
  fs.writeFileSync(inSite('sound_list.js'), list);
}

// Otherwise the browser learns of each file only from the one before it.
function addPreloads() {
  const modules = fs.readdirSync(siteFolder).filter((name) => name.endsWith('.js'));
  const links = [
    ...modules.map((name) => `<link rel="modulepreload" href="${name}">`),
    ...['tamboro.wasm', 'texts.json', 'title_pictures.json', 'latin.woff2', 'chinese.woff2']
      .map((name) => `<link rel="preload" href="${name}" as="fetch" crossorigin>`),
  ];
  const page = fs.readFileSync(inSite('index.html'), 'utf8');
  fs.writeFileSync(inSite('index.html'), page.replace('<!-- preloads -->', links.join('\n')));
}

fs.rmSync(siteFolder, { recursive: true, force: true });
fs.cpSync(pageFolder, siteFolder, { recursive: true });
copy(path.join(buildFolder, 'tamboro.js'));
copy(path.join(buildFolder, 'tamboro.wasm'));
bundle('texts.json', packed(/\.json$/));
bundlePictures();
await addFonts();
addSounds();
addPreloads();
