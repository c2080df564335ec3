import path from 'node:path';
import { readJson } from '../packer/files.mjs';

// What can be up when a launch ends: the main screen, the offer over it, and the banner.
export function picturesOfFirstScreens(packageFolder) {
  const [game, standIns] = ['UITamboro.json', 'StandIns.json'].map((name) => readJson(path.join(packageFolder, name)).items);
  const items = new Set([...game.filter(({ item }) => ['MainLayer', 'ShopKeys2Layer'].includes(item)), ...standIns]);
  const pictures = new Set();
  // The loop goes on to the items that it adds.
  for (const item of items) {
    const text = JSON.stringify(item);
    for (const [file] of text.matchAll(/pictures\/\w+\.svg/g)) pictures.add(file);
    for (const inner of game.filter(({ url }) => text.includes(`"${url}"`))) items.add(inner);
  }
  return pictures;
}
