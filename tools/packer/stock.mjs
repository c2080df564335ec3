import { createRequire } from 'node:module';
import { check } from './mistake.mjs';

const stock = createRequire(import.meta.url)('@iconify-json/fluent-emoji-flat/icons.json');

export const stockNames = Object.keys(stock.icons);

export function stockDrawing(name) {
  const icon = stock.icons[stock.aliases?.[name]?.parent ?? name];
  check(icon, `there is no stock picture "${name}"`);
  return { body: icon.body, box: [0, 0, icon.width ?? stock.width, icon.height ?? stock.height] };
}
