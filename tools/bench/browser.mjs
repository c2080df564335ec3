// Prints how fast the built site is in Chromium with its CPU slowed four times.
import { setTimeout as sleep } from 'node:timers/promises';
import { openLevel, record, replay } from '../../tests/browser/recording.mjs';
import { Site, devices } from '../../tests/browser/visit.mjs';

const rounds = 3;
const dragSeconds = 4;
// The stage pixel for pixel.
const device = { ...devices.smallPhone, deviceScaleFactor: 2 };

const slowDown = (tab) => tab.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });

async function secondsToTitlePage(tab) {
  await slowDown(tab);
  await tab.cdp.send('Network.enable');
  await tab.cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8,
  });
  await tab.page.addInitScript(() => {
    window.titleShownAt = new Promise((resolve) => {
      new MutationObserver(() => document.body.dataset.state === 'playing' && resolve(performance.now()))
        .observe(document, { subtree: true, attributeFilter: ['data-state'] });
    });
  });
  await tab.page.goto(tab.url, { waitUntil: 'commit' });
  return (await tab.page.evaluate(() => window.titleShownAt)) / 1000;
}

// Counts the frames that are drawn while a finger carries No.1's hammer round and round.
async function framesPerSecondInDrag(tab) {
  await tab.load();
  const { deeds } = record({ script: `wait 1 \n ${openLevel(1)} down 0 n371` });
  await replay(tab, deeds);
  const [, , finger, x, y] = deeds.at(-2);
  await slowDown(tab);
  await tab.page.evaluate(() => {
    const context = document.getElementById('stage').getContext('2d');
    window.drawnAt = [];
    // Called once a frame, for the background.
    context.fillRect = (...box) => {
      window.drawnAt.push(performance.now());
      CanvasRenderingContext2D.prototype.fillRect.apply(context, box);
    };
  });

  // Like a touch screen, the finger does not wait for the page.
  const moves = [];
  for (const start = Date.now(); Date.now() - start < dragSeconds * 1000; await sleep(7)) {
    const angle = (Date.now() - start) / 200;
    moves.push(tab.touch('touchMove', [[finger, x - 200 + 200 * Math.cos(angle), y - 200 * Math.sin(angle)]]));
  }
  await Promise.all(moves);
  const times = await tab.page.evaluate(() => window.drawnAt);
  return ((times.length - 1) * 1000) / (times.at(-1) - times[0]);
}

async function medianOf(site, measure) {
  const figures = [];
  for (let round = 0; round < rounds; ++round) {
    const tab = await site.newTab({ device });
    figures.push(await measure(tab));
    await tab.context.close();
  }
  return figures.sort((a, b) => a - b)[Math.floor(rounds / 2)];
}

const site = await Site.open();
try {
  console.log(`Browser, CPU slowed four times, median of ${rounds}`);
  console.log(`  title page at 9 Mbit/s: ${(await medianOf(site, secondsToTitlePage)).toFixed(2)} s (target 2.5)`);
  console.log(`  a drag at 750 x 1334: ${(await medianOf(site, framesPerSecondInDrag)).toFixed(1)} frames a second (target 60)`);
} finally {
  await site.close();
}
