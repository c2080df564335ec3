import path from 'node:path';
import { readJson } from '../packer/files.mjs';

// The files of the pictures that the named items show, with those of the items inside them.
export function picturesOfItems(packageFolder, names) {
  const all = ['UITamboro.json', 'StandIns.json'].flatMap((name) => readJson(path.join(packageFolder, name)).items);
  const items = new Set(all.filter(({ item }) => names.includes(item)));
  const pictures = new Set();
  // The loop goes on to the items that it adds.
  for (const item of items) {
    const text = JSON.stringify(item);
    for (const [file] of text.matchAll(/pictures\/\w+\.svg/g)) pictures.add(path.join(packageFolder, file));
    for (const inner of all.filter(({ url }) => text.includes(`"${url}"`))) items.add(inner);
  }
  return [...pictures];
}
