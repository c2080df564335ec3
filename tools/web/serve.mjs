// Serves build/web: serve.mjs [--lan] [--port N]. See docs/phone.md.
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import https from 'node:https';
import os from 'node:os';
import { parseArgs } from 'node:util';
import { serveSite } from './site_server.mjs';

function lanAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter(({ family, internal }) => family === 'IPv4' && !internal)
    .map(({ address }) => address);
}

// Motion sensors need a secure context. The key is never written down.
function makeCertificate(addresses) {
  const names = ['DNS:localhost', ...addresses.map((address) => `IP:${address}`)];
  const pem = execFileSync('openssl', [
    'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '30', '-subj', '/CN=Tamboro', '-keyout', '-',
    '-addext', `subjectAltName=${names}`, '-addext', 'extendedKeyUsage=serverAuth',
  ], { stdio: 'pipe' });
  return { key: pem, cert: pem };
}

const { lan, port } = parseArgs({
  options: { lan: { type: 'boolean' }, port: { type: 'string', default: '8080' } },
}).values;

const server = lan ? https.createServer(makeCertificate(lanAddresses()), serveSite()) : http.createServer(serveSite());
server.on('error', (error) => {
  console.error(`serve: ${error.message}`);
  process.exitCode = 1;
});
server.listen(Number(port), lan ? '0.0.0.0' : '127.0.0.1', () => {
  for (const host of lan ? [...lanAddresses(), 'localhost'] : ['127.0.0.1']) {
    console.log(`Tamboro is at ${lan ? 'https' : 'http'}://${host}:${server.address().port}/`);
  }
  if (lan) console.log('The certificate was made just now, so the browser will warn of it once.');
});
