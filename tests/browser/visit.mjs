// The built site in Chromium, on an emulated device.
import http from 'node:http';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import { serveSite } from '../../tools/web/site_server.mjs';
import { steppedTime } from './stepped_time.mjs';

const handheld = { isMobile: true, hasTouch: true };
export const devices = {
  phone: { ...handheld, viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 },
  // Exactly half the stage, and cheap to draw.
  smallPhone: { ...handheld, viewport: { width: 375, height: 667 }, deviceScaleFactor: 1 },
  tablet: { ...handheld, viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
  laptop: { viewport: { width: 1366, height: 768 } },
};

const base = '/some/folder/';
// Where playtest's scripts begin.
const titlePageFrame = 36;
const standardGravity = 9.80665;

// Generous, since it only runs out when something is wrong.
export async function until(what, condition, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error(`gave up waiting until ${what}`);
    await sleep(10);
  }
}

export class Site {
  static async open(browserFlags = []) {
    const site = new Site();
    site.server = http.createServer(serveSite(base));
    await new Promise((resolve) => site.server.listen(0, '127.0.0.1', resolve));
    site.url = `http://127.0.0.1:${site.server.address().port}${base}`;
    site.browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: browserFlags });
    return site;
  }

  // A tab in a fresh profile, not yet loaded. `save` is the text of the stored preferences.
  async newTab({ device = devices.smallPhone, locale = 'en-US', save, ...options } = {}) {
    const localStorage = save ? [{ name: 'tamboro/preferences.json', value: save }] : [];
    const storageState = { cookies: [], origins: [{ origin: new URL(this.url).origin, localStorage }] };
    const context = await this.browser.newContext({ ...device, locale, timezoneId: 'UTC', storageState });
    return Tab.open(context, this.url, options);
  }

  async close() {
    await this.browser.close();
    this.server.close();
  }
}

export class Tab {
  // Console errors and warnings, uncaught errors, and requests that leave the site.
  problems = [];
  #frame = 0;
  #fingers = new Map();

  static async open(context, url, { hasSensor = true, isStepped = false } = {}) {
    const page = await context.newPage();
    const tab = Object.assign(new Tab(), { context, page, url, isStepped, cdp: await context.newCDPSession(page) });
    page.on('console', (message) => ['error', 'warning'].includes(message.type()) && tab.problems.push(message.text()));
    page.on('pageerror', (error) => tab.problems.push(String(error)));
    page.on('request', (request) => request.url().startsWith(url) || tab.problems.push(request.url()));
    if (isStepped) await page.addInitScript(steppedTime);
    if (hasSensor) await tab.#fitSensor();
    return Object.assign(tab, { hasSensor });
  }

  async load(query = '') {
    await this.page.goto(this.url + query);
    if (this.isStepped) {
      await until('the game runs', () => this.page.evaluate(() => window.steppedTime.isRunning()));
      await this.runTo(titlePageFrame);
    }
    await this.untilState('playing');
    // The game may have missed the readings so far.
    await this.page.evaluate(() => delete window.sensed);
    if (this.hasSensor) await this.#untilSensed(0);
    return this;
  }

  untilState(state) {
    return until(`the page is ${state}`, async () => state === await this.page.evaluate(() => {
      window.steppedTime?.refresh();
      return document.body.dataset.state;
    }));
  }

  // These two let a stepped tab's time pass.
  runTo(frame) {
    this.#frame = Math.max(frame, this.#frame);
    return this.cdp.send('Runtime.evaluate', { expression: `steppedTime.runTo(${frame})`, awaitPromise: true });
  }

  run(seconds) {
    return this.runTo(this.#frame + Math.round(seconds * 60));
  }

  // From the stage to the page, for a stage that fills the viewport without the strip.
  toPage(x, y) {
    const { width, height } = this.page.viewportSize();
    const scale = Math.min(width / 750, height / 1334);
    return { x: width / 2 + (x - 375) * scale, y: height / 2 + (y - 667) * scale };
  }

  // Puts fingers down or moves them: each is [id, x, y], on the stage.
  touch(type, fingers) {
    for (const [id, x, y] of fingers) this.#fingers.set(id, { id, ...this.toPage(x, y) });
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: [...this.#fingers.values()] });
  }

  lift(id) {
    const touchPoints = [this.#fingers.get(id)];
    this.#fingers.delete(id);
    return this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints });
  }

  // Gives the sensor a reading, in the game's units, and waits until the page has had it that long.
  async accelerate(x, y, z, milliseconds = 0) {
    await this.#setReading(x, y, z);
    await this.#untilSensed(milliseconds);
  }

  async saved() {
    const text = await this.page.evaluate(() => localStorage.getItem('tamboro/preferences.json'));
    const { LevelStatePrefs, PlayerData } = JSON.parse(text);
    const passed = JSON.parse(LevelStatePrefs).filter(({ state }) => state === 2).map(({ index }) => index);
    return { passed, keys: JSON.parse(PlayerData).keys };
  }

  async #fitSensor() {
    await this.cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'accelerometer' });
    await this.#setReading(0, -1, 0);
    await this.page.addInitScript(() => addEventListener('devicemotion', (event) => {
      const { x, y } = event.accelerationIncludingGravity;
      const since = window.sensed?.x === x && window.sensed?.y === y ? window.sensed.since : event.timeStamp;
      window.sensed = { x, y, since, lasted: event.timeStamp - since };
    }));
  }

  // As Android reports it.
  #setReading(x, y, z) {
    this.reading = { x: -x * standardGravity, y: -y * standardGravity, z: -z * standardGravity };
    return this.cdp.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz: this.reading } });
  }

  #untilSensed(milliseconds) {
    return until('the page has the reading', async () => {
      const sensed = await this.page.evaluate(() => window.sensed);
      return sensed?.lasted >= milliseconds &&
        Math.hypot(sensed.x - this.reading.x, sensed.y - this.reading.y) < 0.2;
    });
  }
}
