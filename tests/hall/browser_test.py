#!/usr/bin/python3
"""The hall in a real browser: headless Chromium finds a player on "Где играет" by typing part
of the name, opens the player's board, sends the result with the board's code, and the
result waits in the queue that rondella-cli hall-results reads.
Usage: browser_test.py RONDELLA_CLI CATALOG; exits 77 (skipped) without Chromium."""
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    sys.exit(77)

cli, catalog = sys.argv[1], sys.argv[2]
if not shutil.which("chromium") or not shutil.which("chromedriver"):
    sys.exit(77)


def run(*args):
    done = subprocess.run([cli, *args], capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)}: {done.stderr}")
    return done.stdout


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


with tempfile.TemporaryDirectory() as folder:
    cup = os.path.join(folder, "cup.sav")
    run("new", cup, "--catalog", catalog, "--players", "6", "--rounds", "3", "--system", "Московская")
    run("start", cup)
    run("pair", cup)
    codes = dict(line.split(": ", 1) for line in run("hall-results", cup, "--open").splitlines())
    code = codes["Тур 1, доска 1"]
    port = free_port()
    server = subprocess.Popen([cli, "serve", cup, "--port", str(port), "--bind", "127.0.0.1"],
                              stdout=subprocess.PIPE, text=True)
    browser = None
    try:
        assert "127.0.0.1:%d" % port in server.stdout.readline()
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=360,740"):
            options.add_argument(argument)
        browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        base = "http://127.0.0.1:%d" % port
        wait = WebDriverWait(browser, 10)

        # The second player of board 1, found by a lower-case part of the surname.
        browser.get(base + "/board/1")
        cell = browser.find_element(By.CSS_SELECTOR, "#live td:nth-child(4)").text
        name = re.sub(r"^\d+\s+|\s*\([^)]*\)$", "", cell.replace("\n", " "))
        part = name.split()[0][1:5].lower()
        browser.get(base + "/where")
        browser.find_element(By.ID, "q").send_keys(part)
        wait.until(lambda b: name in b.find_element(By.ID, "live").text)
        row = [r for r in browser.find_elements(By.CSS_SELECTOR, "#live tr") if name in r.text][0]
        assert "вторым" in row.text, row.text
        row.find_element(By.LINK_TEXT, "1").click()

        wait.until(lambda b: b.current_url.endswith("/board/1"))
        Select(browser.find_element(By.ID, "result")).select_by_index(0)
        browser.find_element(By.ID, "code").send_keys(code.lower())
        browser.find_element(By.CSS_SELECTOR, "button[type=submit]").click()
        wait.until(lambda b: "Результат передан судье" in b.find_element(By.ID, "message").text)

        queue = run("hall-results", cup)
        assert queue.startswith("1\tТур 1, доска 1: "), queue
        assert "\t127.0.0.1\t" in queue, queue
    finally:
        if browser:
            browser.quit()
        server.terminate()
        server.wait(10)
    print("the result from the browser waits in the queue")
