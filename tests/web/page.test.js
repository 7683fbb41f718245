import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, it } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { PHONE, Player, TABLET, inProject } from './player.js';

const MEGABYTE = 1_000_000;
const RACE_MILLISECONDS = 200_000;

// Where each of four players rests a finger on the tablet.
const ZONES = [{ x: 30, y: 600 }, { x: 1250, y: 600 }, { x: 30, y: 200 }, { x: 1250, y: 200 }];
const POND_PAUSE_BUTTON = { x: 798, y: 358 };

async function rename(player, field, name) {
  await player.tap(field);
  assert.equal(await player.page.evaluate(() => document.activeElement.tagName), 'INPUT', 'the keyboard is up');
  await player.page.keyboard.press('Control+A');
  await player.page.keyboard.type(name);
  await player.page.keyboard.press('Enter');
  assert.equal(await player.page.evaluate(() => document.activeElement.tagName), 'BODY', 'the keyboard is down');
}

async function goToPond(player) {
  for (const caption of [/^TRACK$/, /^Pond$/, /^RACE$/]) {
    await player.tap(caption);
  }
}

/** How many of the cars move within a moment. */
async function countMovingCars(player) {
  const before = await player.cars();
  await sleep(400);
  return (await player.cars()).filter(({ x, y }, index) => x !== before[index]?.x || y !== before[index]?.y).length;
}

/** Notes the size of every file that the page has asked for. */
function weighDownloads(player, downloads) {
  player.page.on('response', (response) =>
    downloads.push({ url: response.url(), bytes: Number(response.headers()['content-length']) }));
}

describe('The web page', { concurrency: 3 }, () => {
  it('plays from the loader to a result that is kept, and that the desktop replays exactly', async (test) => {
    const player = await Player.arrive(test, TABLET);
    await player.tap(/^Single/);
    await rename(player, /^Player 1$/, 'Zoë q');
    await player.screenshot('tablet-player');
    await goToPond(player);
    await player.tap(/PUSH TO START/);
    await player.until('the result', async () => {
      await player.hold([ZONES[0]]);
      await sleep(400);
      await player.lift();
      await sleep(100);
      return (await player.find(/^retry$/i))[0];
    }, RACE_MILLISECONDS);
    await player.screenshot('tablet-result');
    assert.ok(await player.page.evaluate(() => spy.sounds > 0));

    const search = { nick: 'Zoë q', trackId: 1, laps: 4, length: 1 };
    const { id } = await player.until('the chart', async () =>
      (await player.ask('/core/ghosts/search/name.aspx', search)).list[0]);
    const [race] = (await player.ask('/core/ghosts/search/id.aspx', { id })).list;
    const trace = execFileSync(inProject('build/release/bin/race-trace'), [
      inProject('assets/tracks/track1.xml'), '--laps', 4, '--rail', race.rail, '--replay', race.attributes]);
    assert.equal(String(trace).trim().split('\n').at(-1), `time,${race.amount}`);

    await player.page.reload();
    await player.tap(/^Single/);
    await player.see(/^Zoë q$/);
    const stored = await player.page.evaluate(() => localStorage.getItem('rampiro.playerNames'));
    assert.match(stored, new RegExp(`\\b${race.amount}\\b`));
    assert.deepEqual(player.errors, []);
  });

  it('takes four fingers or four keys at once, and lets go when touches are cancelled', async (test) => {
    const player = await Player.arrive(test, TABLET);
    const carsMoving = (count) =>
      player.until(`${count} moving cars`, async () => (await countMovingCars(player)) === count);
    await player.tap(/^Multi/);
    await player.tap(/^Enable/);
    await player.tap(/^Enable/);
    await goToPond(player);
    await player.see(/PUSH TO START/);
    await player.screenshot('tablet-four-players');
    await player.hold(ZONES);
    await player.lift();
    await player.until('the start', async () => (await player.find(/PUSH TO START/)).length === 0);

    await player.hold(ZONES);
    await carsMoving(4);
    await player.lift('touchCancel');
    await carsMoving(0);
    await sleep(3000);
    assert.equal(await countMovingCars(player), 0, 'the cars were not just waiting to be put back');

    for (const key of ['KeyQ', 'KeyP', 'KeyZ', 'KeyM']) {
      await player.page.keyboard.down(key);
    }
    await carsMoving(4);

    await player.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await player.see(/PUSH TO CONTINUE/);
    assert.deepEqual(player.errors, []);
  });

  it('lets a second finger pause on a handheld device', async (test) => {
    const player = await Player.arrive(test, { ...TABLET, userAgent: 'Mozilla/5.0 (Linux; Android 14)' });
    await player.tap(/^Single/);
    await goToPond(player);
    await player.tap(/PUSH TO START/);
    await player.hold([ZONES[0]]);
    await player.hold([ZONES[0], POND_PAUSE_BUTTON]);
    await player.lift();
    await player.see(/PUSH TO CONTINUE/);
  });

  it('fills a phone, in Italian, whichever way it is held', async (test) => {
    const player = await Player.arrive(test, { ...PHONE, locale: 'it-IT' });
    const canvasSize = () => player.page.evaluate(() => `${stage.width} x ${stage.height}`);
    await player.tap(/^Singolo/);
    await player.see(/^Giocatore 1$/);
    await player.screenshot('phone-player');
    assert.equal(await canvasSize(), '1080 x 720');

    await player.page.setViewportSize({ width: 400, height: 780 });
    await player.until('the turn', async () => (await canvasSize()) === '1200 x 800');
    for (const caption of [/^CIRCUITO$/, /^Pond$/, /^CORSA$/]) {
      await player.tap(caption);
    }
    await player.see(/display/);
    await player.screenshot('phone-upright');
    assert.deepEqual(player.errors, []);
  });

  it('is a small download, of which the loader shows the progress', async (test) => {
    const downloads = [];
    const player = await Player.arrive(test, TABLET, {
      prepare: async (arriving) => {
        weighDownloads(arriving, downloads);
        await arriving.devTools.send('Network.enable');
        await arriving.devTools.send('Network.emulateNetworkConditions',
          { offline: false, latency: 0, downloadThroughput: 3 * MEGABYTE, uploadThroughput: -1 });
      },
    });
    const frames = new Set();
    await player.until('the first screen', async () => {
      frames.add(await player.page.evaluate(() => spy.frames));
      return downloads.some(({ url }) => url.includes('/notices/'));
    });

    const total = (files) => files.reduce((sum, { bytes }) => sum + bytes, 0);
    assert.ok(frames.size >= 5, `the loader was drawn ${frames.size} times`);
    assert.ok(total(downloads) < 18 * MEGABYTE, `${total(downloads)} bytes in all`);
    assert.ok(total(downloads.filter(({ url }) => !url.includes('/main.rmod'))) <= 2.5 * MEGABYTE);
  });

  it('runs for a mouse, without services and without storage', async (test) => {
    const player = await Player.arrive(test, { ...TABLET, hasTouch: false }, {
      prepare: async ({ page }) => {
        await page.route('**/core/**', (route) => route.fulfill({ status: 404 }));
        await page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('denied', 'SecurityError'); },
        }));
      },
    });
    for (const caption of [/^Challenge/, /^TRACK$/, /^Pond$/, /^OPPONENT$/i]) {
      await player.click(caption);
    }
    await player.see(/^Connection error/);
    await player.page.keyboard.press('F2');
    await player.page.keyboard.type('Zoe');
    await player.see(/Zoe$/);
    assert.deepEqual(player.errors.filter((error) => !error.includes('404')), []);
  });

  it('takes the main module from the query, but only from its own origin', async (test) => {
    const downloads = [];
    const player = await Player.arrive(test, TABLET, {
      query: '?mainModuleUrl=assets%2Fmodules%2Fmain.rmod%3Fv=2',
      prepare: (arriving) => weighDownloads(arriving, downloads),
    });
    await player.see(/^Single/);
    assert.ok(downloads.some(({ url }) => url.includes('main.rmod?v=2')));

    const elsewhere = player.origin.replace('http://127.0.0.1', '//localhost');
    await player.page.goto(`${player.origin}/?mainModuleUrl=${elsewhere}/assets/modules/main.rmod`);
    await player.page.getByRole('alert').getByText('not on this site').waitFor();
  });
});
