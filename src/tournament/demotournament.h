#pragma once
// A whole tournament played without anyone at the board: made-up participants, every round
// paired, given random results and closed. The command-line demo and the benchmarks run it.
#include <QString>
#include <functional>
#include <random>

class TTurnir;

struct TDemoOptions
{
    int Players = 16;
    int Rounds = 7;
    unsigned Seed = 1;
    // A scoring system's name; empty keeps the tournament's choice.
    QString System;
    int Rule = 0; // the pairing order: 0 first-second, 1 first-last, 2 first-middle
};

// Header, type, scoring system and participants of a new demo tournament. False when the
// scoring system is unknown.
bool SetUpDemo(TTurnir& turnir, const TDemoOptions& options);
// Pairs the current round and gives every game a random result, leaving it to be closed.
// False when the round cannot be paired.
bool PairDemoRound(TTurnir& turnir, std::mt19937& random);
// The same, and closes the round.
bool PlayDemoRound(TTurnir& turnir, std::mt19937& random);
// Starts the set-up tournament and plays every round; false when a round failed. Progress,
// when given, hears of every round played.
bool PlayDemo(TTurnir& turnir, std::mt19937& random, const std::function<void(int round)>& progress = {});
