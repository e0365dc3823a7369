// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A menu bar of drop-down menus, for the mouse and the keyboard: Enter,
// Space or ↓ opens a menu, ↑ ↓ Home End move, ← → go to the next menu,
// Esc closes and gives the focus back to the menu's button.

export interface MenuItem {
  id: string;
  label: string;
  run: () => void;
}

export interface Menu {
  id: string;
  label: string;
  items: MenuItem[];
}

export class MenuBar {
  readonly element = document.createElement('div');
  private readonly buttons: HTMLButtonElement[] = [];
  private readonly lists: HTMLElement[] = [];

  constructor(label: string, menus: Menu[]) {
    this.element.className = 'menubar';
    this.element.setAttribute('role', 'group');
    this.element.setAttribute('aria-label', label);
    menus.forEach((menu, m) => this.add(menu, m));
    document.addEventListener('pointerdown', (event) => {
      if (!this.element.contains(event.target as Node)) this.closeAll();
    });
  }

  setLabels(menus: Pick<Menu, 'label' | 'items'>[]): void {
    menus.forEach((menu, m) => {
      this.buttons[m].textContent = menu.label;
      const items = this.lists[m].querySelectorAll<HTMLButtonElement>('[role=menuitem]');
      menu.items.forEach((item, i) => (items[i].textContent = item.label));
    });
  }

  private add(menu: Menu, m: number): void {
    const wrap = document.createElement('div');
    wrap.className = 'menu';
    const button = document.createElement('button');
    button.type = 'button';
    button.id = menu.id;
    button.className = 'menu-button';
    button.textContent = menu.label;
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    const list = document.createElement('div');
    list.className = 'menu-list';
    list.setAttribute('role', 'menu');
    list.id = `${menu.id}-menu`;
    list.setAttribute('aria-labelledby', menu.id);
    list.hidden = true;
    button.setAttribute('aria-controls', list.id);
    for (const item of menu.items) {
      const entry = document.createElement('button');
      entry.type = 'button';
      entry.id = item.id;
      entry.setAttribute('role', 'menuitem');
      entry.tabIndex = -1;
      entry.textContent = item.label;
      entry.addEventListener('click', () => {
        this.close(m, true);
        item.run();
      });
      list.append(entry);
    }
    button.addEventListener('click', () => (list.hidden ? this.open(m, 0) : this.close(m, false)));
    button.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowDown') {
        event.preventDefault();
        this.open(m, 0);
      }
    });
    list.addEventListener('keydown', (event) => this.keyInMenu(event, m));
    wrap.append(button, list);
    this.element.append(wrap);
    this.buttons.push(button);
    this.lists.push(list);
  }

  private items(m: number): HTMLButtonElement[] {
    return Array.from(this.lists[m].querySelectorAll<HTMLButtonElement>('[role=menuitem]'));
  }

  private open(m: number, item: number): void {
    this.closeAll();
    this.lists[m].hidden = false;
    this.buttons[m].setAttribute('aria-expanded', 'true');
    const items = this.items(m);
    items[(item + items.length) % items.length]?.focus();
  }

  private close(m: number, focusButton: boolean): void {
    this.lists[m].hidden = true;
    this.buttons[m].setAttribute('aria-expanded', 'false');
    if (focusButton) this.buttons[m].focus();
  }

  private closeAll(): void {
    this.lists.forEach((_, m) => this.close(m, false));
  }

  private keyInMenu(event: KeyboardEvent, m: number): void {
    const items = this.items(m);
    const at = items.indexOf(document.activeElement as HTMLButtonElement);
    const moves: Record<string, () => void> = {
      ArrowDown: () => items[(at + 1) % items.length].focus(),
      ArrowUp: () => items[(at - 1 + items.length) % items.length].focus(),
      Home: () => items[0].focus(),
      End: () => items[items.length - 1].focus(),
      Escape: () => this.close(m, true),
      Tab: () => this.close(m, false),
      ArrowRight: () => this.open((m + 1) % this.lists.length, 0),
      ArrowLeft: () => this.open((m - 1 + this.lists.length) % this.lists.length, 0),
    };
    const move = moves[event.key];
    if (move) {
      if (event.key !== 'Tab') event.preventDefault();
      move();
    }
  }
}
