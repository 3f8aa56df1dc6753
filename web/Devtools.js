'use strict';
// Devtools: a small client of a browser's remote debugging protocol, enough for the web tests
// — one browser started headless on a fresh profile, a page attached, commands and events.

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const WebSocket = require('ws');

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Polls `probe` until it gives something truthy; throws naming `what` after `timeoutMs`.
async function waitFor(what, probe, timeoutMs, everyMs = 100) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(everyMs);
  }
}

class Devtools {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    socket.on('message', (data) => this.receive(JSON.parse(data.toString())));
    socket.on('close', () => {
      for (const { reject } of this.pending.values()) reject(new Error('the browser went away'));
      this.pending.clear();
    });
  }

  // Starts `executable` headless on a fresh profile and connects to it. The debugging port is
  // the browser's own choice (port 0), read back from the profile, so that runs side by side
  // never meet.
  static async launch(executable, extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'mowhouse-browser-'));
    const args = [
      '--headless',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--remote-debugging-address=127.0.0.1',
      '--remote-debugging-port=0',
      '--user-data-dir=' + profile,
      ...extraArgs,
      'about:blank',
    ];
    // The browser's sandbox refuses to start as root; as anyone else it stays on.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const browser = childProcess.spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    let errors = '';
    browser.stderr.on('data', (chunk) => { errors = (errors + chunk).slice(-4000); });
    const exited = new Promise((resolve) => browser.on('exit', resolve));
    const portFile = path.join(profile, 'DevToolsActivePort');
    let port;
    try {
      port = await waitFor('the browser\'s debugging port', async () => {
        if (browser.exitCode !== null) throw new Error('the browser exited: ' + errors);
        if (!fs.existsSync(portFile)) return null;
        const [first, socketPath] = fs.readFileSync(portFile, 'utf8').split('\n');
        return socketPath ? { port: Number(first), socketPath } : null;
      }, 30000);
    } catch (e) {
      browser.kill('SIGKILL');
      fs.rmSync(profile, { recursive: true, force: true });
      throw e;
    }
    const socket = new WebSocket('ws://127.0.0.1:' + port.port + port.socketPath, { perMessageDeflate: false });
    await new Promise((resolve, reject) => {
      socket.once('open', resolve);
      socket.once('error', reject);
    });
    const client = new Devtools(socket);
    client.browser = browser;
    client.exited = exited;
    client.profile = profile;
    return client;
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) waiting.reject(new Error(waiting.method + ': ' + message.error.message));
      else waiting.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) {
      if (listener.method === message.method && listener.sessionId === message.sessionId) listener.fn(message.params);
    }
  }

  // Sends one command; resolves with its result, rejects with the browser's error.
  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify(message));
    });
  }

  on(method, fn, sessionId = undefined) {
    this.listeners.push({ method, fn, sessionId });
  }

  // A new page; returns a handle whose send and on talk to that page alone.
  async openPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return {
      send: (method, params) => this.send(method, params, sessionId),
      on: (method, fn) => this.on(method, fn, sessionId),
      // Evaluates `expression` in the page and gives its value (awaiting a promise).
      evaluate: async (expression) => {
        const reply = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true },
                                      sessionId);
        if (reply.exceptionDetails) {
          throw new Error('in the page: ' + (reply.exceptionDetails.exception?.description ?? reply.exceptionDetails.text));
        }
        return reply.result.value;
      },
    };
  }

  // Ends the browser this client started and removes its profile.
  async close() {
    try {
      await Promise.race([this.send('Browser.close'), sleep(3000)]);
    } catch (e) {
      // already gone
    }
    if (this.browser.exitCode === null) {
      await Promise.race([this.exited, sleep(5000)]);
      if (this.browser.exitCode === null) this.browser.kill('SIGKILL');
    }
    this.socket.terminate();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Devtools, sleep, waitFor };
