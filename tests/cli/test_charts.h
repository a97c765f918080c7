// Model files shared by the command-line tests.
#pragma once

// A chart without an initial transition: the generators warn.
inline const char* const chart_without_initial =
    "Name: n : synccharts_model:;\n\n"
    "Type:\n;\n\nInput:\na: \n;\n\nSensor:\n;\n\nOutput:\n;\n\nLocal:\n;\n\n"
    "Variable:\n;\n\nRun:\n;\n\nFunction:\n;\n\nConstant:\n;\n\nPre:\n;\n\nAction:\n;\n\n"
    "Star:\nNS: \"A\" 1 2.5 : -1 :  ,\nNS: \"B\" 4 2.5 : -1 :  \n;\n\n"
    "Transition:\nFrom: 0 To: 1 Type: 0 By: : 2 2 0 \"a\" / \n;\n";
