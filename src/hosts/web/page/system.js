const MESSAGE_MILLISECONDS = 8000;
const MILLISECONDS_PER_MINUTE = 60_000;

let messageTimer;

/** Shows a line at the foot of the page until the next one. */
function showMessage(line) {
  clearTimeout(messageTimer);
  return Object.assign(document.getElementById('message'), { textContent: line, hidden: false });
}

/** A passing line about something that the game can do without. */
export function tellPlayer(line) {
  console.warn(line);
  const message = showMessage(line);
  messageTimer = setTimeout(() => (message.hidden = true), MESSAGE_MILLISECONDS);
}

/** A line about a failure, which stays until the player does something. */
export function report(line) {
  console.error(line);
  const message = showMessage(line);
  addEventListener('pointerdown', () => (message.hidden = true), { once: true, capture: true });
}

/** On a phone or a tablet the game lets any finger pause. An iPad calls itself a Macintosh. */
function platformCode() {
  const { userAgent, maxTouchPoints } = navigator;
  if (/Android/.test(userAgent)) {
    return 'AND';
  }
  return /iPhone|iPad|Macintosh/.test(userAgent) && maxTouchPoints > 1 ? 'IOS' : 'WEB';
}

/** What the game may know and ask of the browser. */
export class System {
  platform = platformCode();
  domain = location.hostname;
  languages = [...navigator.languages];
  launchParameters = [...new URLSearchParams(location.search)];
  report = report;

  constructor(moduleUrl, keyboard) {
    this.moduleUrl = moduleUrl;
    this.keyboard = keyboard;
  }

  localTimeOffset() {
    return -new Date().getTimezoneOffset() * MILLISECONDS_PER_MINUTE;
  }

  /** The path is such as "window.location.href.toString". Answers null when it leads to no result. */
  callPage(path) {
    const names = path.split('.');
    const method = names.pop();
    try {
      return names.reduce((owner, name) => owner[name], window)[method]()?.toString() ?? null;
    } catch {
      return null;
    }
  }

  trace(line) {
    console.debug(line);
  }

  open(url, name) {
    try {
      const opened = window.open(url, name || '_blank');
      if (opened) {
        opened.opener = null;
      }
      return opened !== null;
    } catch {
      return false;
    }
  }

  setHandCursor(hand) {
    document.body.style.cursor = hand ? 'pointer' : '';
  }
}
