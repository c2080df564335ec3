// Packs a folder of assets: see docs/layouts.md.
import fs from 'node:fs';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { writeClasses } from './classes.mjs';
import { Cache, Output, filesBelow, readJson } from './files.mjs';
import { Fonts } from './fonts.mjs';
import { Mistake, blamingAsset, check, within } from './mistake.mjs';
import { Package } from './package.mjs';
import { renderSound } from './sounds.mjs';
import { tipsTable } from './tips.mjs';

const usage = 'usage: pack.mjs --assets DIR --out DIR --code DIR --cache DIR [--sources DIR]';

function packTables(folder, { output, fonts }) {
  for (const file of filesBelow(folder, /\.json$/)) {
    output.put(`texts/${path.basename(file)}`, fonts.show(JSON.stringify(readJson(file)), file));
  }
}

function packTips(layouts, { output, fonts }) {
  if (!layouts.some(({ layout }) => layout.level)) return;
  output.put('texts/TipsProperty.json', JSON.stringify(tipsTable(layouts, 'zh', fonts)));
  output.put('texts/TipsPropertyEn.json', JSON.stringify(tipsTable(layouts, 'en', fonts)));
}

function packSounds(folder, { output, cache }) {
  for (const file of filesBelow(folder, /\.json$/)) {
    const table = readJson(file);
    const render = () => within(file, () => blamingAsset(() => renderSound(table)));
    output.put(`sounds/${path.basename(file, '.json')}.wav`, cache.get(JSON.stringify(table), render));
  }
}

async function pack({ assets, out, code: codeFolder, cache, sources }) {
  check(assets && out && codeFolder && cache, usage);
  const shared = { output: new Output(out), cache: new Cache(cache), fonts: new Fonts() };
  const code = new Output(codeFolder);

  for (const manifest of filesBelow(assets, /^manifest\.json$/)) {
    const uiPackage = new Package(manifest, shared);
    shared.output.put(`${uiPackage.name}.json`, JSON.stringify(uiPackage.pack()));
    packTips(uiPackage.layouts, shared);
    writeClasses(uiPackage, code);
  }
  packTables(path.join(assets, 'tables'), shared);
  packSounds(path.join(assets, 'sounds'), shared);
  for (const file of sources ? filesBelow(sources, /\.(cpp|h)$/) : []) shared.fonts.showLiteralsOf(file);
  for (const file of sources ? filesBelow(sources, /\.html$/) : []) shared.fonts.show(fs.readFileSync(file, 'utf8'), file);
  await shared.fonts.pack(shared.output, shared.cache);

  // Only now, so that a mistake leaves the last good package in place.
  shared.output.write();
  code.write();
}

try {
  const names = ['assets', 'out', 'code', 'cache', 'sources'];
  const options = Object.fromEntries(names.map((name) => [name, { type: 'string' }]));
  await pack(blamingAsset(() => parseArgs({ options }).values));
} catch (error) {
  if (!(error instanceof Mistake)) throw error;
  console.error(`error: ${error.message}`);
  process.exitCode = 1;
}
