#!/usr/bin/env python3
"""Writes the end game's level-up popup "GondelClaimBonusPopup": the lobby's
bonus awarded popup (its BonusAwardedPopupView, goods panel and collect
button) under the game's own key and title, and its catalogue entry (merged
into ../catalog.json: an entry already listed keeps its place, a new one goes
at the end). Run it again after editing it; its output is committed."""
import copy
import json
import os

from make_booster_button import merge_into_catalog, write_templates

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..")
KEY = "GondelClaimBonusPopup"
TITLE = "Level up!"
# The panel sits below the end-game result's panel (its lower edge is 265
# units above the centre) so that the result stays readable under the popup.
PANEL_POS = [0, -80, 0]
SOURCE = os.path.join(ASSETS, "templates", "lobby", "BonusAwardedPopup.tpl.json")


def retitle(node):
    """Sets the text of the panel's "Title" child."""
    for child in node.get("children", []):
        if child["name"] == "Title":
            for component in child.get("components", []):
                if component["type"] == "engine.Text":
                    component["fields"]["text"] = TITLE
        retitle(child)


def main():
    with open(SOURCE) as f:
        document = copy.deepcopy(json.load(f))
    document["root"]["name"] = KEY
    retitle(document["root"])
    for child in document["root"].get("children", []):
        if child["name"] == "Panel":
            child["rect"]["pos"] = PANEL_POS
    merge_into_catalog(write_templates([(KEY, document)]))


if __name__ == "__main__":
    main()
