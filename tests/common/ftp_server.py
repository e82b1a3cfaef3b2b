"""An FTP server for the remote tests, on 127.0.0.1 at a free port.

Usage: ftp_server.py ROOT. Prints the port on its first line once it listens.
User "tovel" with password "secret" may do anything under ROOT; anonymous
users may only read. An upload to a file whose name starts with "drop" loses
its control connection once 64 KiB have arrived, as a server that goes away
mid-transfer; a file whose name starts with "slow" is sent at 4 MB/s.
"""
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

DROP_AFTER = 64 * 1024
SLOW_BYTES_PER_SECOND = 4 * 1024 * 1024


class TestDTPHandler(ThrottledDTPHandler):
    def push_with_producer(self, producer):
        name = getattr(getattr(producer, "file", None), "name", "")
        if os.path.basename(str(name)).startswith("slow"):
            self.write_limit = SLOW_BYTES_PER_SECOND
        return ThrottledDTPHandler.push_with_producer(self, producer)

    def handle_read(self):
        ThrottledDTPHandler.handle_read(self)
        name = getattr(self.file_obj, "name", "")
        if self.tot_bytes_received > DROP_AFTER and str(name).rsplit("/", 1)[-1].startswith("drop"):
            self.cmd_channel.close()

    handle_read_event = handle_read


def main():
    root = sys.argv[1]
    authorizer = DummyAuthorizer()
    authorizer.add_user("tovel", "secret", root, perm="elradfmwMT")
    authorizer.add_anonymous(root)
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.dtp_handler = TestDTPHandler
    handler.auth_failed_timeout = 0
    handler.encoding = "utf-8"
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
