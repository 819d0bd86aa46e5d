"""A PostgreSQL server of a test's own: a private installation of the
machine's server (its programs copied into a scratch folder, which the server
finds its library and share folders beside, holding links to the real ones
and the extension under test), a cluster made by initdb, and the server
started on a Unix socket in that folder, with no TCP port. It is stopped,
and the folder removed, when the test leaves the `with` block, when it is
ended by a signal, or, by a watcher process, when it is killed outright.

As root, initdb and the server run as the user `postgres`, which Debian's
postgresql-common makes, since PostgreSQL refuses to run as root.
"""
import argparse
import atexit
import glob
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile


def pg_config(program, what):
    return subprocess.run([program, f"--{what}"], check=True, capture_output=True,
                          text=True).stdout.strip()


def arguments(*more):
    """The command line every test script takes: --pg-config, --module, the
    built --extension folder and any --library the module needs; and those
    `more` names, each (flag, keywords of add_argument)."""
    parser = argparse.ArgumentParser()
    for flag in ("--pg-config", "--module", "--extension"):
        parser.add_argument(flag, required=True)
    parser.add_argument("--library", action="append", default=[],
                        help="a shared library the module needs, where the server would not find it")
    for flag, keywords in more:
        parser.add_argument(flag, **keywords)
    return parser.parse_args()


class Server:
    @classmethod
    def of(cls, options, more_files=(), settings=None):
        """The server for a script's arguments: the extension's files (the
        built folder's, or a list of them with commas), and more_files (an
        older release's script) beside them."""
        files = (glob.glob(os.path.join(options.extension, "mumpsex*"))
                 if os.path.isdir(options.extension) else options.extension.split(","))
        files += list(more_files)
        return cls(options.pg_config, options.module, files, settings, options.library)

    def __init__(self, pg_config_program, module, extension_files, settings=None, libraries=()):
        self.bindir = pg_config(pg_config_program, "bindir")
        self.libdir = pg_config(pg_config_program, "pkglibdir")
        self.sharedir = pg_config(pg_config_program, "sharedir")
        self.module = module
        self.extension_files = extension_files
        # Shared libraries the module needs that the server would not find
        # (a build without RUNPATH): copied beside it, for the server's user.
        self.libraries = list(libraries)
        self.settings = settings or {}
        self.root = None
        self.user = None

    # ---- the private installation and the cluster ----

    def _as_server_user(self, command):
        if os.geteuid() != 0:
            return command
        return ["runuser", "-u", "postgres", "--"] + command

    def _install(self):
        # The server finds share/ and lib/ from where its program lies, by
        # the same relative paths as in the real installation.
        prefix = os.path.commonpath([self.bindir, self.sharedir, self.libdir])
        place = lambda real: os.path.join(self.root, "install", os.path.relpath(real, prefix))
        bindir, libdir, sharedir = place(self.bindir), place(self.libdir), place(self.sharedir)
        os.makedirs(bindir)
        for program in ("postgres", "initdb", "pg_ctl"):
            shutil.copy2(os.path.join(self.bindir, program), bindir)
        os.makedirs(libdir)
        for name in os.listdir(self.libdir):
            os.symlink(os.path.join(self.libdir, name), os.path.join(libdir, name))
        # Copies, which the server's user can read wherever they came from.
        shutil.copy(self.module, os.path.join(libdir, "mumpsex.so"))
        self.library_dir = os.path.join(self.root, "libraries")
        os.makedirs(self.library_dir)
        for library in self.libraries:
            shutil.copy(library, self.library_dir)
        os.makedirs(os.path.join(sharedir, "extension"))
        for name in os.listdir(self.sharedir):
            if name != "extension":
                os.symlink(os.path.join(self.sharedir, name), os.path.join(sharedir, name))
        for name in os.listdir(os.path.join(self.sharedir, "extension")):
            os.symlink(os.path.join(self.sharedir, "extension", name),
                       os.path.join(sharedir, "extension", name))
        for path in self.extension_files:
            shutil.copy(path, os.path.join(sharedir, "extension"))
        return bindir

    def __enter__(self):
        self.root = tempfile.mkdtemp(prefix="mumpsex-pg-")
        atexit.register(self.stop)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, self._on_signal)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def _start(self):
        bindir = self._install()
        self.data = os.path.join(self.root, "data")
        self.socket = os.path.join(self.root, "socket")
        os.makedirs(self.socket)
        if os.geteuid() == 0:
            entry = pwd.getpwnam("postgres")
            for folder, _, files in os.walk(self.root):
                os.chown(folder, entry.pw_uid, entry.pw_gid)
            os.chmod(self.root, 0o755)
        self.pg_ctl = os.path.join(bindir, "pg_ctl")
        self._run([os.path.join(bindir, "initdb"), "-D", self.data, "-U", "postgres", "-A",
                   "trust", "-E", "UTF8", "--locale=C.UTF-8"])
        options = {"listen_addresses": "''", "unix_socket_directories": f"'{self.socket}'",
                   "fsync": "off", "synchronous_commit": "off", "full_page_writes": "off"}
        options.update(self.settings)
        with open(os.path.join(self.data, "postgresql.conf"), "a") as conf:
            for key, value in options.items():
                conf.write(f"{key} = {value}\n")
        # Stops the server once this process is gone, however it ended.
        self.watcher = subprocess.Popen(
            ["sh", "-c", f'while kill -0 {os.getpid()} 2>/dev/null; do sleep 1; done; '
                         f'{" ".join(self._as_server_user([self.pg_ctl]))} -D "{self.data}" '
                         f'-m immediate stop >/dev/null 2>&1; rm -rf "{self.root}"'],
            start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        start = [self.pg_ctl, "-D", self.data, "-l", os.path.join(self.root, "server.log"),
                 "-w", "start"]
        if self.libraries:
            start = ["env", f"LD_LIBRARY_PATH={self.library_dir}"] + start
        self._run(start)

    def _run(self, command):
        done = subprocess.run(self._as_server_user(command), capture_output=True, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}):\n"
                               f"{done.stdout}{done.stderr}{self.log()}")

    def _on_signal(self, number, frame):
        self.stop()
        sys.exit(128 + number)

    def stop(self):
        if self.root is None:
            return
        root, self.root = self.root, None
        if os.path.exists(os.path.join(root, "data", "postmaster.pid")):
            subprocess.run(self._as_server_user([self.pg_ctl, "-D", self.data, "-m", "fast",
                                                 "stop"]), capture_output=True)
        shutil.rmtree(root, ignore_errors=True)

    def __exit__(self, *exc):
        self.stop()
        return False

    def log(self):
        if self.root is None:
            return ""
        try:
            with open(os.path.join(self.root, "server.log")) as f:
                return f.read()
        except OSError:
            return ""

    # ---- psql ----

    def psql(self, sql, database="postgres", check=False, user="postgres"):
        """(output, errors) of one psql session running sql, as `user`."""
        done = subprocess.run(
            [os.path.join(self.bindir, "psql"), "-h", self.socket, "-U", user, "-d",
             database, "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=0"],
            input=sql, capture_output=True, text=True, timeout=3600,
            env=dict(os.environ, PGCLIENTENCODING="UTF8"))
        if check and done.stderr.strip():
            raise RuntimeError(f"psql: {done.stderr.strip()}\n{sql[:2000]}")
        return done.stdout, done.stderr
