// Fetches the game's code, its typeface and the loader module, starts the game and keeps it running.

import { Audio } from './audio.js';
import { Frame } from './frame.js';
import { listenToKeys, listenToPointers, listenToVisibility } from './input.js';
import { Keyboard } from './keyboard.js';
import { Painter, loadTypeface } from './painter.js';
import loadCode from './rampiro.js';
import { Storage } from './storage.js';
import { System, report } from './system.js';
import { transfer } from './transfer.js';

const LOADER_MODULE = new URL('assets/modules/mainLoader.rmod', location.href).href;

/** A screen whose shorter side has fewer CSS pixels than this is a phone's. */
const SMALLEST_TABLET_SIDE = 500;

async function loadLoaderModule() {
  const response = await fetch(LOADER_MODULE);
  if (!response.ok) {
    throw new Error(`the server answered ${response.status} for ${LOADER_MODULE}`);
  }
  return new Uint8Array(await response.arrayBuffer());
}

/** The root element, or null. */
function parseXml(bytes) {
  const parsed = new DOMParser().parseFromString(new TextDecoder().decode(bytes), 'application/xml');
  return parsed.querySelector('parsererror') ? null : parsed.documentElement;
}

/**
 * A timer runs the game's frames on their deadlines, whatever the display's rate. Browsers hold timers back
 * around a touch, so every refresh of the display also runs what is due before it paints.
 */
function keepRunning(host, painter) {
  const onDeadline = () => setTimeout(onDeadline, Math.ceil(host.update()));
  const onRefresh = () => {
    requestAnimationFrame(onRefresh);
    host.update();
    host.render();
    painter.paint();
  };
  onDeadline();
  onRefresh();
}

async function start() {
  const [code, loaderModule] = await Promise.all([loadCode(), loadLoaderModule(), loadTypeface()]);
  const frame = new Frame(document.getElementById('frame'), document.getElementById('stage'));
  const keyboard = new Keyboard(document.getElementById('typing'), frame);
  const painter = new Painter(frame);
  const system = new System(LOADER_MODULE, keyboard);
  const page = { system, painter, audio: new Audio(), storage: new Storage(), transfer, parseXml, md5 };

  const onPhone = Math.min(screen.width, screen.height) < SMALLEST_TABLET_SIDE;
  const host = code.startGame(page, frame.room(), onPhone, loaderModule);
  if (!host) {
    return;
  }
  frame.keepFitted(host.stageSize(), () => host.requestRender());
  keyboard.typeInto(host);
  listenToPointers(host, frame, keyboard);
  listenToKeys(host, keyboard, code);
  listenToVisibility(host);
  keepRunning(host, painter);
}

start().catch((error) => report(`Cannot start the game: ${error.message}`));
