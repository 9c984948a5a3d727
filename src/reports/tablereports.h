#pragma once
// The three tables the print menu builds of its own from the pairs of every round: the use
// of tables, the results by round and the cross table. Each first sorts the participants
// list by start number, and the list keeps that order.
#include "reporttable.h"

class TTurnir;

QString TableUseTitle();
QString TourResultsTitle();
QString CrossTableTitle();

// How many games each participant has been given at each table, over all rounds made so far.
TReportTable TableUseTable(TTurnir& turnir);
// "+", "0" or "-" per participant and round; rows in the order players first occur in pairs.
TReportTable TourResultsTable(TTurnir& turnir);
// Every participant's points against every other, by start number; "x" on the diagonal.
TReportTable CrossTable(TTurnir& turnir);
