"""The window, its menus from the keyboard, the About box, help, printing through the
system's print dialog, and the PDF through the save dialog: what a new user meets."""

import os
import pwd
import shutil
import subprocess
import tempfile
import time
import unittest

import pyatspi

import desktop
import spooler
from desktop import (MAIN_TITLE, MAINS_PAGE, MAINS_TITLE, PULSE_PAGE, PULSE_TITLE, Program,
                     descendants, key, type_text, wait_until)
from pages import Page, row_current, row_voltage


def fresh_home(case):
    """An empty home of the program's own, removed after the test."""
    home = tempfile.mkdtemp(prefix="vemsor-home-")
    case.addCleanup(shutil.rmtree, home, True)
    return home, {"HOME": home, "XDG_CONFIG_HOME": home + "/.config",
                  "XDG_CACHE_HOME": home + "/.cache", "XDG_DATA_HOME": home + "/.local/share",
                  "XDG_STATE_HOME": home + "/.local/state"}


def show_mains_example(program):
    program.choose_page(MAINS_PAGE)
    page = Page(program, MAINS_PAGE)
    program.type_into(page.field(row_voltage(1)), "12")
    program.type_into(page.field(row_current(1)), "2")


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
                          check=True).stdout


def buttons(window):
    return [n for n in descendants(window) if desktop.role(n) == pyatspi.ROLE_PUSH_BUTTON]


def press(button):
    button.queryAction().doAction(0)


class ShellOnTheDesktop(unittest.TestCase):
    def start(self, env=None):
        self.program = Program(env=env).start()
        self.addCleanup(self.program.kill)
        return self.program

    def wait_for_window(self, predicate, what):
        return wait_until(lambda: next((w for w in self.program.windows()
                                        if desktop.is_showing_safe(w) and predicate(w)), None),
                          what)

    def test_menus_from_the_keyboard_switch_pages_and_titles_then_exit(self):
        program = self.start()
        self.assertEqual(program.main.name, MAIN_TITLE)
        self.assertTrue(program.find("Выберите тип трансформатора"))
        program.choose_page(MAINS_PAGE)
        wait_until(lambda: program.main.name == MAINS_TITLE, "the mains title")
        program.choose_page(PULSE_PAGE)
        wait_until(lambda: program.main.name == PULSE_TITLE, "the pulse title")
        self.assertTrue(desktop.is_showing(program.page(PULSE_PAGE)))
        self.assertRaises(desktop.DesktopError, program.page, MAINS_PAGE)
        program.menu("Файл", "Выход")
        self.assertEqual(program.wait_for_exit(), 0)

    def test_about_box_from_the_menu_and_from_the_window_menu(self):
        program = self.start()
        for open_about in (lambda: program.menu("О программе"), self.about_from_window_menu):
            open_about()
            about = self.wait_for_window(lambda w: w.name == "О программе Vemsor", "the About box")
            names = [n.name for n in descendants(about)]
            self.assertIn("Программа для расчета трансформаторов", names)
            self.assertIn("OK", names)
            key("Return")
            wait_until(lambda: not desktop.is_showing_safe(about), "the About box to close")

    def about_from_window_menu(self):
        """The window menu: Alt+Space where no window manager takes that key, else a
        right click into the window."""
        self.events = desktop.Events("object:state-changed:focused", "object:state-changed:selected")
        self.addCleanup(self.events.close)
        if os.environ.get("VEMSOR_DESKTOP_WM") == "none":
            key("alt+space")
        else:
            prompt = self.program.find("Выберите тип трансформатора")
            extents = prompt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            desktop.xdotool("mousemove", "--sync", str(extents.x - 20), str(extents.y + 40),
                            "click", "3")
        # A popup menu is no child of the application: a screen reader meets it through
        # the focus of its items, as it is walked.
        key("Down")
        focus = self.events.wait_for(
            lambda e: desktop.role(e.source) == pyatspi.ROLE_MENU_ITEM and e.detail1 == 1
            and e.source.name == "Свернуть", "the window menu's first item")
        menu = focus.source.parent
        items = [n for n in desktop.children(menu) if desktop.role(n) == pyatspi.ROLE_MENU_ITEM]
        texts = [i.name for i in items]
        self.assertEqual(texts, ["Свернуть", "Закрыть", "About Rivkam..."])
        # Pressing the item through the bus would wait for the box it opens to close.
        key("Down", "Down", "Return")

    def test_help_opens_its_window(self):
        program = self.start()
        program.choose_page(MAINS_PAGE)
        program.menu("Помощь", "Теория расчетов")
        help_window = self.wait_for_window(
            lambda w: w.name not in (program.main.name,) and desktop.role(w) != pyatspi.ROLE_ALERT,
            "the help window")
        self.assertTrue(help_window.name)
        self.assertEqual(program.alerts(), [])

    def test_print_dialog_cancelled_prints_nothing_and_confirmed_prints_the_report(self):
        reason = spooler.usable()
        if reason:
            self.skipTest(reason)
        cups = spooler.Spooler().start()
        self.addCleanup(cups.stop)
        output = cups_pdf_output_folder()
        before = set(os.listdir(output)) if os.path.isdir(output) else None
        self.addCleanup(remove_new_files, output, before)

        program = self.start(env=cups.env())
        show_mains_example(program)

        program.menu("Файл", "Печать расчетов")
        dialog = self.wait_for_window(lambda w: desktop.role(w) == pyatspi.ROLE_DIALOG
                                      and w.name != program.main.name, "the print dialog")
        key("Escape")
        wait_until(lambda: not desktop.is_showing_safe(dialog), "the print dialog to close")
        time.sleep(1)
        self.assertEqual(cups.jobs(), [])

        program.menu("Файл", "Печать расчетов")
        dialog = self.wait_for_window(lambda w: desktop.role(w) == pyatspi.ROLE_DIALOG
                                      and w.name != program.main.name, "the print dialog")
        print_button = [b for b in buttons(dialog) if b.name.replace("&", "") == "Печать"]
        self.assertEqual(len(print_button), 1, [b.name for b in buttons(dialog)])
        press(print_button[0])
        jobs = wait_until(cups.jobs, "the job at the spooler", timeout=60)
        self.assertEqual(len(jobs), 1)
        self.assertEqual(program.alerts(), [])

    def test_pdf_saved_through_the_save_dialog_is_all_the_session_leaves_in_home(self):
        home, env = fresh_home(self)
        program = self.start(env=env)
        show_mains_example(program)

        program.menu("Файл", "Сохранить отчет в PDF...")
        dialog = self.wait_for_window(lambda w: desktop.role(w) == pyatspi.ROLE_DIALOG
                                      and w.name != program.main.name, "the save dialog")
        texts = " ".join(n.name for n in descendants(dialog))
        self.assertIn("Сохранить", texts)  # Qt's own dialog speaks Russian too
        wait_until(lambda: desktop.has_focus_within(dialog), "the focus in the save dialog")
        key("ctrl+a")
        type_text(os.path.join(home, "report.pdf"))
        key("Return")
        wait_until(lambda: not desktop.is_showing_safe(dialog), "the save dialog to close")
        pdf = os.path.join(home, "report.pdf")
        wait_until(lambda: os.path.exists(pdf), "the PDF")
        text = pdf_text(pdf)
        self.assertIn("28.2", text)

        program.menu("Файл", "Выход")
        self.assertEqual(program.wait_for_exit(), 0)
        self.assertEqual(sorted(os.listdir(home)), ["report.pdf"])


def cups_pdf_output_folder():
    out = "/var/spool/cups-pdf/${USER}"
    try:
        with open("/etc/cups/cups-pdf.conf") as conf:
            for line in conf:
                line = line.strip()
                if line.startswith("Out "):
                    out = line[4:].strip()
    except OSError:
        pass
    user = pwd.getpwuid(os.geteuid())
    return out.replace("${HOME}", user.pw_dir).replace("${USER}", user.pw_name)


def remove_new_files(folder, before):
    if not os.path.isdir(folder):
        return
    if before is None:
        shutil.rmtree(folder, ignore_errors=True)
        return
    for name in set(os.listdir(folder)) - before:
        os.remove(os.path.join(folder, name))


if __name__ == "__main__":
    unittest.main(verbosity=2)
