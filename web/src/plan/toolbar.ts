// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A button for each command, labelled in the page's language, announcing
// its keys. On a phone the buttons fold into a menu, so the table starts on
// the first screen; on a desktop they stand open.
import type { Command } from './commands';

const narrow = '(max-width: 600px)';

export class Toolbar {
  readonly element = document.createElement('details');
  private readonly summary = document.createElement('summary');
  private readonly bar = document.createElement('div');
  private readonly buttons = new Map<string, HTMLButtonElement>();

  constructor(private readonly commands: readonly Command[]) {
    this.element.className = 'toolbar-menu';
    this.element.open = !window.matchMedia(narrow).matches;
    this.summary.id = 'plan-menu';
    this.element.append(this.summary, this.bar);
    this.bar.className = 'toolbar';
    this.bar.setAttribute('role', 'toolbar');
    // A command chosen from the folded menu folds it again.
    this.bar.addEventListener('click', () => {
      if (window.matchMedia(narrow).matches) this.element.open = false;
    });
    for (const command of commands) {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = `plan-${command.id}`;
      if (command.keys) button.setAttribute('aria-keyshortcuts', command.keys);
      button.addEventListener('click', () => command.run());
      this.buttons.set(command.id, button);
      this.bar.append(button);
    }
  }

  writeTexts(name: string): void {
    this.bar.setAttribute('aria-label', name);
    this.summary.textContent = name;
    for (const command of this.commands) this.button(command.id).textContent = command.label();
  }

  // Greys out the buttons of the commands that have nothing to do.
  enableAsTheCoreSays(enabled: Record<string, boolean>): void {
    for (const command of this.commands) this.button(command.id).disabled = enabled[command.id] === false;
  }

  private button(id: string): HTMLButtonElement {
    return this.buttons.get(id) as HTMLButtonElement;
  }
}
