"""A CUPS scheduler of the test's own, on its own socket, with a cups-pdf queue as the
default printer: the program prints to it through the system's print dialog as it would
to a real printer. The cups-pdf backend runs only under a scheduler started by root."""

import os
import shutil
import subprocess
import tempfile
import time

QUEUE = "VemsorPDF"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"

CUPSD_CONF = """Listen {socket}
Browsing No
WebInterface No
LogLevel warn
PreserveJobFiles Yes
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
"""

FILES_CONF = """ServerRoot {root}
RequestRoot {root}/spool
TempDir {root}/tmp
CacheDir {root}/cache
StateDir {root}/state
ErrorLog {root}/log/error_log
AccessLog {root}/log/access_log
PageLog {root}/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
SystemGroup root
"""


def usable():
    """Why a private spooler cannot run here, or None."""
    if os.geteuid() != 0:
        return "the cups-pdf backend runs only under a scheduler started by root"
    for tool in ("cupsd", "lpadmin", "lpstat"):
        if shutil.which(tool) is None and not os.path.exists("/usr/sbin/" + tool):
            return tool + " is missing; run scripts/setup"
    if not os.path.exists(CUPS_PDF_PPD):
        return "cups-pdf is missing; run scripts/setup"
    return None


class Spooler:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="vemsor-cups-")
        os.chmod(self.root, 0o755)
        self.socket = os.path.join(self.root, "cups.sock")
        self.daemon = None

    def env(self):
        return {"CUPS_SERVER": self.socket}

    def _tool(self, *args):
        env = dict(os.environ, **self.env())
        return subprocess.run(args, env=env, capture_output=True, text=True, timeout=30)

    def start(self):
        for folder in ("spool", "tmp", "cache", "state", "log", "ppd"):
            os.makedirs(os.path.join(self.root, folder))
        os.chmod(os.path.join(self.root, "tmp"), 0o1777)
        with open(os.path.join(self.root, "cupsd.conf"), "w") as conf:
            conf.write(CUPSD_CONF.format(socket=self.socket))
        with open(os.path.join(self.root, "cups-files.conf"), "w") as conf:
            conf.write(FILES_CONF.format(root=self.root))
        cupsd = shutil.which("cupsd") or "/usr/sbin/cupsd"
        self.daemon = subprocess.Popen(
            [cupsd, "-f", "-c", os.path.join(self.root, "cupsd.conf"),
             "-s", os.path.join(self.root, "cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if "is running" in self._tool("lpstat", "-r").stdout:
                break
            time.sleep(0.1)
        else:
            raise RuntimeError("cupsd does not answer")
        for args in (("lpadmin", "-p", QUEUE, "-E", "-v", "cups-pdf:/", "-P", CUPS_PDF_PPD,
                      "-o", "printer-is-shared=false"),
                     ("lpadmin", "-d", QUEUE)):
            result = self._tool(*args)
            if result.returncode != 0:
                raise RuntimeError(" ".join(args) + ": " + result.stdout + result.stderr)
        return self

    def jobs(self):
        """The documents the scheduler received, in order."""
        spool = os.path.join(self.root, "spool")
        return sorted(os.path.join(spool, n) for n in os.listdir(spool) if n.startswith("d"))

    def stop(self):
        if self.daemon and self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(10)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
        shutil.rmtree(self.root, ignore_errors=True)
