// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plan page's commands, each with its keys written once, as
// aria-keyshortcuts writes them: the buttons announce them and the keyboard
// runs them from the same text.

export interface Command {
  id: string;
  label: () => string;   // in the page's language
  keys?: string;         // "Control+Y Control+Shift+Z": alternatives apart by spaces
  whileTyping?: boolean; // also when the focus is in a text field
  run: () => void;
}

// The key pressed, as aria-keyshortcuts writes it: "Control+Shift+Z",
// "Alt+ArrowUp", "Control+Plus". Shift is part of a letter's chord only: a
// sign such as '+' needs it on many keyboards.
export function chordOf(event: KeyboardEvent): string {
  const letter = /^[a-z]$/i.test(event.key);
  const sign = !letter && event.key.length === 1;
  const key = letter ? event.key.toUpperCase() : event.key === '+' ? 'Plus' : event.key;
  const modifiers = [
    event.ctrlKey || event.metaKey ? 'Control' : '',
    event.altKey ? 'Alt' : '',
    event.shiftKey && !sign ? 'Shift' : '',
  ].filter(Boolean);
  return [...modifiers, key].join('+');
}

// The command the key runs, where it runs: typing keeps the keys a text
// field has for its own (Delete, Ctrl+Z) unless the command says otherwise.
export function commandFor(commands: readonly Command[], event: KeyboardEvent, typing: boolean): Command | undefined {
  const chord = chordOf(event);
  return commands.find((c) => c.keys?.split(' ').includes(chord) && (c.whileTyping || !typing));
}
