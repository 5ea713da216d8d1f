[
  {"time": 2,  "monsterId": 9,  "count": 19, "timeInterval": 0.45, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 9,  "monsterId": 10, "count": 6,  "timeInterval": 0.85, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 16, "monsterId": 13, "count": 13, "timeInterval": 0.35, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_a"]},
  {"time": 22, "monsterId": 9,  "count": 13, "timeInterval": 0.45, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 33, "monsterId": 16, "count": 6,  "timeInterval": 0.9,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 37, "monsterId": 10, "count": 9,  "timeInterval": 0.65, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 43, "monsterId": 13, "count": 19, "timeInterval": 0.25, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_c"]},
  {"time": 49, "monsterId": 9,  "count": 15, "timeInterval": 0.45, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 54, "monsterId": 35, "count": 1,  "timeInterval": 0,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 64, "monsterId": 34, "count": 1,  "timeInterval": 0,    "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 66, "monsterId": 16, "count": 14, "timeInterval": 0.75, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 68, "monsterId": 9,  "count": 22, "timeInterval": 0.45, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_3"]},
  {"time": 72, "monsterId": 16, "count": 9,  "timeInterval": 0.75, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 76, "monsterId": 10, "count": 15, "timeInterval": 0.55, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_2"]},
  {"time": 81, "monsterId": 13, "count": 24, "timeInterval": 0.3,  "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_b"]},
  {"time": 83, "monsterId": 16, "count": 9,  "timeInterval": 0.75, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]},
  {"time": 86, "monsterId": 9,  "count": 15, "timeInterval": 0.45, "monsterLevel": 1, "monsterGrade": 0, "monsterType": 1, "path": ["3_1_1"]}
]
