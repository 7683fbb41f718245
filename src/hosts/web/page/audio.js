/** That of every baked sound. Playing at another would blur the seam of a loop. */
const SAMPLE_RATE = 44100;

/** Decoded music is large, so of the files above this size only the latest few are kept. */
const LARGEST_EFFECT_BYTES = 100_000;
const PIECES_KEPT = 2;

/** In seconds. A change of volume, and a stop, glide: a jump would click. */
const GLIDE = 0.005;

/** One playing of a sound, which may be stopped or turned down before it has begun. */
class Channel {
  #volume;
  #stopped = false;
  #source = null;
  #gain = null;

  constructor(volume) {
    this.#volume = volume;
  }

  begin(context, buffer, offset, loops) {
    const duration = buffer ? buffer.duration * Math.max(loops, 1) - offset : 0;
    if (this.#stopped || duration <= 0) {
      return;
    }
    this.#source = new AudioBufferSourceNode(context, { buffer, loop: loops > 1 });
    this.#gain = new GainNode(context, { gain: this.#volume });
    this.#source.connect(this.#gain).connect(context.destination);
    this.#source.onended = () => {
      this.#gain.disconnect();
      this.#source = null;
    };
    this.#source.start(0, offset, duration);
  }

  setVolume(volume) {
    this.#volume = volume;
    if (this.#source) {
      this.#gain.gain.setTargetAtTime(volume, this.#source.context.currentTime, GLIDE);
    }
  }

  stop() {
    this.#stopped = true;
    this.setVolume(0);
    this.#source?.stop(this.#source.context.currentTime + 5 * GLIDE);
  }
}

/**
 * Browsers allow sound only after a touch or a key. Music that is asked for earlier begins then; an effect would
 * be out of place by then, and is dropped. A browser that cannot decode the sounds is silent.
 */
export class Audio {
  #decoder = new OfflineAudioContext(2, 1, SAMPLE_RATE);
  #buffers = new Map();
  #pieces = [];
  #context = null;
  #allowed;

  constructor() {
    this.#allowed = new Promise((allow) => {
      for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
        addEventListener(type, () => this.#wake() && allow(), { capture: true });
      }
    });
  }

  /** Answers a promise of the decoded sound, or of null. */
  prepare(name, bytes) {
    if (!this.#buffers.has(name)) {
      this.#buffers.set(name, this.#decoder.decodeAudioData(bytes.slice().buffer).catch(() => null));
      if (bytes.length > LARGEST_EFFECT_BYTES && this.#pieces.push(name) > PIECES_KEPT) {
        this.#buffers.delete(this.#pieces.shift());
      }
    }
    return this.#buffers.get(name);
  }

  play(name, bytes, offsetMilliseconds, loops, volume) {
    const channel = new Channel(volume);
    if (this.#context || loops > 1) {
      Promise.all([this.prepare(name, bytes), this.#allowed])
        .then(([buffer]) => channel.begin(this.#context, buffer, offsetMilliseconds / 1000, loops));
    }
    return channel;
  }

  #wake() {
    if (navigator.userActivation?.hasBeenActive === false) {
      return false;
    }
    this.#context ??= new AudioContext({ sampleRate: SAMPLE_RATE });
    if (this.#context.state !== 'running') {
      this.#context.resume().catch(() => {});
    }
    return true;
  }
}
