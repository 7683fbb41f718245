/**
 * Typing goes into an unseen input element, which is what makes a device raise its keyboard, and is mirrored
 * into the game's field. The game counts characters where the element counts UTF-16 units.
 */
export class Keyboard {
  #input;
  #frame;
  #host;

  constructor(input, frame) {
    this.#input = input;
    this.#frame = frame;
  }

  typeInto(host) {
    this.#host = host;
    const input = this.#input;
    input.addEventListener('input', (event) => this.#tellGame(event.isComposing));
    input.addEventListener('keyup', (event) => this.#tellGame(event.isComposing));
    input.addEventListener('compositionend', () => this.#tellGame(false));
    input.addEventListener('keydown', (event) => event.key === 'Enter' && !event.isComposing && host.endEditing());
    input.addEventListener('blur', () => !input.hidden && host.endEditing());
  }

  /** The game has given a field the focus. The area is in stage units. */
  open(x, y, width, height, text, masked) {
    const css = (length) => `${length * this.#frame.scale}px`;
    Object.assign(this.#input.style, { left: css(x), top: css(y), width: css(width), height: css(height) });
    Object.assign(this.#input, { type: masked ? 'password' : 'text', value: text, hidden: false });
  }

  close() {
    this.#input.hidden = true;
    this.#input.blur();
  }

  /** Does nothing unless a field has the focus. */
  raise() {
    if (!this.#input.hidden) {
      this.#input.focus();
      this.#followGame();
    }
  }

  #tellGame(composing) {
    const { value, selectionEnd } = this.#input;
    this.#host.edit(value, [...value.slice(0, selectionEnd)].length);
    // The game may have cut the text short, but a word that is being composed must not be disturbed.
    if (!composing && this.#host.editedField()?.text !== value) {
      this.#followGame();
    }
  }

  #followGame() {
    const field = this.#host.editedField();
    if (field) {
      const caret = [...field.text].slice(0, field.caret).join('').length;
      this.#input.value = field.text;
      this.#input.setSelectionRange(caret, caret);
    }
  }
}
