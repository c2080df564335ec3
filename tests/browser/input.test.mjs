import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openLevel, record, replay, saveAtLevel, walkthrough } from './recording.mjs';
import { Site, devices, until } from './visit.mjs';

let site;
before(async () => { site = await Site.open(); });
after(() => site.close());

// A stepped tab on the title page of a player who has come as far as the level.
async function tabBefore(t, level, options) {
  const save = saveAtLevel(level);
  const tab = await site.newTab({ save, isStepped: true, ...options });
  t.after(() => tab.context.close());
  await tab.load();
  return { tab, save, play: (script) => replay(tab, record({ save, script }).deeds) };
}

async function expectPassed(tab, level) {
  await tab.run(5);
  assert.deepEqual(tab.problems, []);
  assert.equal((await tab.saved()).passed.length, level);
}

test('on the real clock, a first launch wins No.1 by the sensor, and a reload keeps it', async (t) => {
  const tab = await site.newTab();
  t.after(() => tab.context.close());
  await tab.load();
  await replay(tab, record({ script: `wait 1 \n ${openLevel(1)}` }).deeds);
  assert.deepEqual((await tab.saved()).passed, []);
  await tab.accelerate(0.2, 0.7, -0.7);
  await until('No.1 is won', async () => (await tab.saved()).passed.length === 1);

  await tab.accelerate(0, -1, 0);
  await tab.load();
  assert.deepEqual((await tab.saved()).passed, [1]);
  assert.deepEqual(tab.problems, []);
});

for (const [level, how] of [[3, 'a typed answer'], [4, 'a shake'], [39, 'three fingers'], [65, 'a pinch']]) {
  test(`No.${level} is won by ${how}`, async (t) => {
    const { tab, play } = await tabBefore(t, level);
    await play(openLevel(level) + walkthrough(level));
    await expectPassed(tab, level);
  });
}

test('a shake does not count as turning the phone over', async (t) => {
  const { tab, play } = await tabBefore(t, 1);
  await play(openLevel(1));
  await tab.accelerate(0, 2.5, 0, 300);
  await expectPassed(tab, 0);
});

test('an iPhone is asked inside a tap, and its readings have the other sign', async (t) => {
  const tab = await site.newTab({ isStepped: true, device: { ...devices.smallPhone, userAgent: 'Mozilla/5.0 (iPhone)' } });
  t.after(() => tab.context.close());
  await tab.page.addInitScript(() => {
    addEventListener('devicemotion', (event) => window.isGranted || event.stopImmediatePropagation());
    DeviceMotionEvent.requestPermission = async () => {
      if (!navigator.userActivation.isActive || !window.event?.isTrusted) throw new Error('not in a tap');
      window.isGranted = true;
      return 'granted';
    };
  });
  await tab.load();
  await tab.accelerate(0, 1, 0);
  await tab.page.touchscreen.tap(5, 5);
  await tab.accelerate(0, 1, 0, 1000);
  await replay(tab, record({ script: openLevel(1) }).deeds);
  await expectPassed(tab, 0);
  await tab.accelerate(0, -1, 0, 200);
  await expectPassed(tab, 1);
});

test('an input method composes an answer, which stays in view above the keyboard', async (t) => {
  const { tab, save, play } = await tabBefore(t, 3);
  const focused = `${openLevel(3)} tap n363 \n`;
  await play(focused);
  await tab.page.evaluate(() => {
    // Emulation has no on-screen keyboard to take the room.
    Object.defineProperty(visualViewport, 'height', { value: 250, configurable: true });
    visualViewport.dispatchEvent(new Event('resize'));
  });
  const field = await tab.page.locator('#typing').boundingBox();
  assert.ok(field.y >= 0 && field.y + field.height <= 250);
  assert.ok((await tab.page.locator('#stage').boundingBox()).y < 0);
  await tab.page.evaluate(() => {
    delete visualViewport.height;
    visualViewport.dispatchEvent(new Event('resize'));
  });

  await tab.cdp.send('Input.imeSetComposition', { text: 'h f', selectionStart: 3, selectionEnd: 3 });
  await tab.run(0.1);
  await tab.cdp.send('Input.insertText', { text: 'hfi' });
  await replay(tab, record({ save, script: `${focused} wait 1 \n tap n362` }).deeds.slice(-3));
  await expectPassed(tab, 3);
  assert.equal(await tab.page.evaluate(() => document.activeElement.tagName), 'BODY');
});

test('a purchase adds its keys', async (t) => {
  const { tab, play } = await tabBefore(t, 1);
  const { keys } = await tab.saved();
  await play('tap n131.n123 \n wait 0.5 \n tap n132.n137.n139 \n service accept \n wait 2');
  assert.equal((await tab.saved()).keys, keys + 10);
  assert.deepEqual(tab.problems, []);
});

test('touches stay true when the browser turns the page', async (t) => {
  const { tab, play } = await tabBefore(t, 1);
  await tab.cdp.send('Emulation.setDeviceMetricsOverride', {
    width: 667, height: 375, deviceScaleFactor: 1, mobile: true, screenOrientation: { type: 'landscapePrimary', angle: 90 },
  });
  await until('the page has turned', () => tab.page.evaluate(() => {
    const { width, height } = document.getElementById('stage').getBoundingClientRect();
    return width === 667 && height === 375;
  }));
  // The top of the phone is now on the left.
  tab.toPage = (x, y) => ({ x: y / 2, y: 375 - x / 2 });
  await play(openLevel(1) + walkthrough(1));
  await expectPassed(tab, 1);
});

test('without a sensor, the phone strip turns the phone', async (t) => {
  const device = { ...devices.smallPhone, viewport: { width: 375, height: 737 } };
  const { tab, play } = await tabBefore(t, 1, { hasSensor: false, device });
  tab.toPage = (x, y) => ({ x: x / 2, y: y / 2 });
  await play(openLevel(1));
  await tab.page.touchscreen.tap(187, 700);
  await expectPassed(tab, 1);
});

// Where the two taps that open the level land, and then where the named things are.
function pointsOf(level, names) {
  const script = openLevel(level) + names.map((name) => `tap ${name} \n`).join('');
  return record({ save: saveAtLevel(level), script }).deeds
    .filter(([, deed]) => deed === 'down')
    .map(([, , , x, y]) => ({ x, y }));
}

const byMouse = [
  [1, 'an arrow key', [], (tab) => tab.page.keyboard.press('ArrowDown')],
  [39, 'the right button', ['n202', 'n203', 'n204'], async (tab, cards) => {
    for (const { x, y } of cards) await tab.page.mouse.click(x, y, { button: 'right' });
  }],
  [65, 'the wheel', ['n304'], (tab, [elephant]) =>
    tab.cdp.send('Input.dispatchMouseEvent', { type: 'mouseWheel', ...elephant, deltaX: 0, deltaY: -2500 })],
];
for (const [level, how, names, solve] of byMouse) {
  test(`with a mouse, No.${level} is won by ${how}`, async (t) => {
    // The stage and the strip, pixel for pixel.
    const device = { viewport: { width: 890, height: 1334 } };
    const { tab } = await tabBefore(t, level, { hasSensor: false, device });
    const [play, tile, ...things] = pointsOf(level, names);
    for (const { x, y } of [play, tile]) {
      await tab.run(1);
      await tab.page.mouse.click(x, y);
    }
    await tab.run(1);
    await solve(tab, things);
    await expectPassed(tab, level);
  });
}
