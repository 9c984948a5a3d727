#!/usr/bin/python3
"""The hall in a real browser: headless Chromium finds the second player of board 1 on
"Где играет" by typing part of the name, opens the player's board and sends a result with the
board's code. The server is the window's, which then shows the result in its queue.
Usage: browser_test.py BASE_URL CODE; exits 77 (skipped) without Chromium or Selenium."""
import re
import shutil
import sys

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    sys.exit(77)

base, code = sys.argv[1], sys.argv[2]
if not shutil.which("chromium") or not shutil.which("chromedriver"):
    sys.exit(77)

options = webdriver.ChromeOptions()
for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=360,740"):
    options.add_argument(argument)
browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
try:
    wait = WebDriverWait(browser, 20)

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
finally:
    browser.quit()
print("the result was sent from the browser")
