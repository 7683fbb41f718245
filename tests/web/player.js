import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const inProject = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));

export const TABLET = { viewport: { width: 1280, height: 800 } };
export const PHONE = { viewport: { width: 780, height: 360 }, deviceScaleFactor: 2, isMobile: true };

/** A new screen ignores touches for a moment. */
const SETTLE_MILLISECONDS = 500;
const PATIENCE_MILLISECONDS = 45_000;

/** Somebody who plays the web page in Chromium, knowing only what is on the screen. */
export class Player {
  /** What the page has written to the console as an error, or thrown. */
  errors = [];

  /** Starts a server and a browser, which end with the test. `prepare` gets the page before it is opened. */
  static async arrive(test, device, { query = '', prepare = () => {} } = {}) {
    const player = new Player();
    await player.#startServer(test);
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
    test.after(() => browser.close());
    const page = await browser.newPage({ hasTouch: true, locale: 'en-GB', screen: device.viewport, ...device });
    page.on('console', (message) => message.type() === 'error' && player.errors.push(message.text()));
    page.on('pageerror', (error) => player.errors.push(String(error)));
    await page.addInitScript({ path: inProject('tests/web/spy.js') });
    Object.assign(player, { page, devTools: await page.context().newCDPSession(page) });
    await prepare(player);
    await page.goto(`${player.origin}/${query}`);
    return player;
  }

  /** Answers the first result of `probe` that is truthy. */
  async until(what, probe, limit = PATIENCE_MILLISECONDS) {
    for (const end = Date.now() + limit; Date.now() < end; await sleep(50)) {
      const result = await probe();
      if (result) {
        return result;
      }
    }
    const seen = (await this.#texts()).map(({ text }) => text);
    assert.fail(`Waited in vain for ${what}. On the screen: ${seen.join(' | ')}. Errors: ${this.errors}`);
  }

  /** Where the texts that match are, in the order of drawing. */
  async find(pattern) {
    return (await this.#texts()).filter(({ text }) => pattern.test(text));
  }

  /** Waits for a text, and answers where it is. */
  async see(pattern) {
    return this.until(pattern, async () => (await this.find(pattern))[0]);
  }

  /** Where the racing cars are. */
  cars() {
    return this.page.evaluate(() => spy.cars);
  }

  /** Puts down one finger on each point. */
  async hold(points) {
    const touchPoints = points.map(({ x, y }, id) => ({ x, y, id }));
    await this.devTools.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints });
  }

  async lift(how = 'touchEnd') {
    await this.devTools.send('Input.dispatchTouchEvent', { type: how, touchPoints: [] });
  }

  async tap(caption) {
    await this.hold([await this.see(caption)]);
    await this.lift();
    await sleep(SETTLE_MILLISECONDS);
  }

  async click(caption) {
    const { x, y } = await this.see(caption);
    await this.page.mouse.click(x, y);
    await sleep(SETTLE_MILLISECONDS);
  }

  /** Into $RAMPIRO_SCREENSHOTS, when that is set. */
  async screenshot(name) {
    if (process.env.RAMPIRO_SCREENSHOTS) {
      await this.page.screenshot({ path: `${process.env.RAMPIRO_SCREENSHOTS}/${name}.png` });
    }
  }

  /** The results of one of the server's services. */
  async ask(path, fields) {
    const response = await fetch(this.origin + path, { method: 'POST', body: new URLSearchParams(fields) });
    return (await response.json()).results;
  }

  #texts() {
    return this.page.evaluate(() => spy.texts);
  }

  async #startServer(test) {
    const data = await mkdtemp(`${tmpdir()}/rampiro-`);
    const options = ['--site', inProject('build/web/site'), '--data-dir', data, '--port', '0'];
    const server = spawn(inProject('build/release/bin/rampiro-server'), options, { stdio: ['ignore', 'pipe', 2] });
    test.after(async () => {
      server.kill('SIGKILL');
      await once(server, 'exit');
      await rm(data, { recursive: true });
    });
    const [line] = await once(server.stdout, 'data');
    [this.origin] = String(line).match(/http\S+/);
  }
}
