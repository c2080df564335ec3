import { check, within } from './mistake.mjs';

const levelCount = 100;
const fields = { question: 'question', content: 'hint', passLevel: 'explanation' };

// The tips table, from the levels' layouts. It runs from the last level to the first.
export function tipsTable(layouts, language, fonts) {
  return Array.from({ length: levelCount }, (_, row) => {
    const { file, layout } = layouts.find((each) => each.layout.level === levelCount - row) ?? {};
    const texts = Object.entries(fields).map(([field, key]) => within(file, () => {
      const text = layout ? layout[key]?.[language] : '';
      check(typeof text === 'string', `the ${key} lacks its "${language}" form`);
      return [field, fonts.show(text, file)];
    }));
    return { index: row + 1, ...Object.fromEntries(texts) };
  });
}
