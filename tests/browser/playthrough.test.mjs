import assert from 'node:assert/strict';
import { test } from 'node:test';
import { record, replay } from './recording.mjs';
import { Site } from './visit.mjs';

test('a first launch goes through all hundred levels by Next', async (t) => {
  const { deeds } = record({ flags: ['--all'] });
  const site = await Site.open();
  t.after(() => site.close());
  const tab = await site.newTab({ isStepped: true });
  await tab.load();

  await replay(tab, deeds);

  const { passed, keys } = await tab.saved();
  assert.deepEqual(tab.problems, []);
  assert.equal(passed.length, 100);
  assert.ok(keys >= 3, 'no key was spent on a skip');
});
