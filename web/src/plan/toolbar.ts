// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A button for each command, labelled in the page's language, announcing
// its keys.
import type { Command } from './commands';

export class Toolbar {
  readonly element = document.createElement('div');
  private readonly buttons = new Map<string, HTMLButtonElement>();

  constructor(private readonly commands: readonly Command[]) {
    this.element.className = 'toolbar';
    this.element.setAttribute('role', 'toolbar');
    for (const command of commands) {
      const button = document.createElement('button');
      button.type = 'button';
      button.id = `plan-${command.id}`;
      if (command.keys) button.setAttribute('aria-keyshortcuts', command.keys);
      button.addEventListener('click', () => command.run());
      this.buttons.set(command.id, button);
      this.element.append(button);
    }
  }

  writeTexts(name: string): void {
    this.element.setAttribute('aria-label', name);
    for (const command of this.commands) this.button(command.id).textContent = command.label();
  }

  enable(id: string, enabled: boolean): void {
    this.button(id).disabled = !enabled;
  }

  private button(id: string): HTMLButtonElement {
    return this.buttons.get(id) as HTMLButtonElement;
  }
}
