// SPDX-FileCopyrightText: 2026 The portcalc developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes as the desktop shows them: modal, a caption, an icon, the
// text as plain text, one OK button. Boxes asked for while one is open wait
// their turn, and the control that had the focus gets it back.

export type BoxIcon = 'warning' | 'information' | 'stop';

export interface BoxRequest {
  caption: string;
  text: string;
  icon: BoxIcon;
  ok?: string;
}

const glyphs: Record<BoxIcon, string> = { warning: '!', information: 'i', stop: '×' };

let queue: Promise<void> = Promise.resolve();

export function showBox(request: BoxRequest): Promise<void> {
  const shown = queue.then(() => openBox(request));
  queue = shown;
  return shown;
}

let boxCount = 0;

// A modal dialog named by its caption, with an id of its own.
function newDialog(className: string, caption: string): { dialog: HTMLDialogElement; title: HTMLHeadingElement; id: string } {
  const id = `box${++boxCount}`;
  const dialog = document.createElement('dialog');
  dialog.className = className;
  dialog.setAttribute('aria-labelledby', `${id}-caption`);
  const title = document.createElement('h2');
  title.id = `${id}-caption`;
  title.className = 'box-caption';
  title.textContent = caption;
  return { dialog, title, id };
}

function openBox({ caption, text, icon, ok = 'OK' }: BoxRequest): Promise<void> {
  return new Promise((resolve) => {
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const { dialog, title, id } = newDialog(`box box-${icon}`, caption);
    // A warning or an error needs the user's attention; help is a dialog.
    dialog.setAttribute('role', icon === 'information' ? 'dialog' : 'alertdialog');
    dialog.setAttribute('aria-describedby', `${id}-text`);

    const body = document.createElement('div');
    body.className = 'box-body';
    const glyph = document.createElement('span');
    glyph.className = 'box-icon';
    glyph.setAttribute('aria-hidden', 'true');
    glyph.textContent = glyphs[icon];
    const message = document.createElement('p');
    message.id = `${id}-text`;
    message.className = 'box-text';
    message.textContent = text;
    body.append(glyph, message);

    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = ok;
    button.addEventListener('click', () => dialog.close());
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    buttons.append(button);

    dialog.append(title, body, buttons);
    dialog.addEventListener('close', () => {
      dialog.remove();
      before?.focus();
      resolve();
    });
    document.body.append(dialog);
    dialog.showModal();
    button.focus();
  });
}

export interface TextRequest {
  caption: string;
  text: string;
  ok: string;
  cancel: string;
}

// A longer text to edit (the plan's notes): it wraps at the dialog's width;
// Tab leaves it for the buttons and Ctrl+Enter is OK. The text, or null
// when cancelled.
export function editText({ caption, text, ok, cancel }: TextRequest): Promise<string | null> {
  return new Promise((resolve) => {
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const { dialog, title } = newDialog('box box-text-editor', caption);
    const area = document.createElement('textarea');
    area.className = 'box-textarea';
    area.value = text;
    area.rows = 10;
    area.setAttribute('aria-labelledby', title.id);
    let answer: string | null = null;
    const okButton = document.createElement('button');
    okButton.type = 'button';
    okButton.textContent = ok;
    okButton.title = 'Ctrl+Enter';
    okButton.addEventListener('click', () => {
      answer = area.value;
      dialog.close();
    });
    const cancelButton = document.createElement('button');
    cancelButton.type = 'button';
    cancelButton.textContent = cancel;
    cancelButton.addEventListener('click', () => dialog.close());
    area.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        okButton.click();
      }
    });
    const buttons = document.createElement('div');
    buttons.className = 'box-buttons';
    buttons.append(okButton, cancelButton);
    dialog.append(title, area, buttons);
    dialog.addEventListener('close', () => {
      dialog.remove();
      before?.focus();
      resolve(answer);
    });
    document.body.append(dialog);
    dialog.showModal();
    area.focus();
  });
}
