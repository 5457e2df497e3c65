#!/usr/bin/env python3
"""Serves a folder over HTTPS on 127.0.0.1 for the end-to-end checks: a local backend mirror or
pack store. Writes the port it listens on to PORT_FILE once it is ready, and logs each request
path to standard error.
usage: https_folder_server.py CERTIFICATE KEY FOLDER PORT_FILE"""
import functools
import http.server
import ssl
import sys


def main():
    certificate, key, folder, port_file = sys.argv[1:5]
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    with open(port_file, "w") as out:
        out.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
