[
  {"time": 2,  "monsterId": 8,  "count": 10, "timeInterval": 0.6,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_2"]},
  {"time": 10, "monsterId": 8,  "count": 10, "timeInterval": 0.6,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_1"]},
  {"time": 17, "monsterId": 5,  "count": 2,  "timeInterval": 2,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_3"]},
  {"time": 20, "monsterId": 2,  "count": 5,  "timeInterval": 1,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_b"]},
  {"time": 30, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_2"]},
  {"time": 33, "monsterId": 8,  "count": 22, "timeInterval": 0.45, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_3"]},
  {"time": 38, "monsterId": 4,  "count": 5,  "timeInterval": 1.2,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_1"]},
  {"time": 42, "monsterId": 2,  "count": 11, "timeInterval": 0.45, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_c"]},
  {"time": 46, "monsterId": 30, "count": 1,  "timeInterval": 0,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_1"]},
  {"time": 56, "monsterId": 28, "count": 2,  "timeInterval": 3,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_2"]},
  {"time": 61, "monsterId": 8,  "count": 25, "timeInterval": 0.45, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_1"]},
  {"time": 62, "monsterId": 5,  "count": 4,  "timeInterval": 1.5,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_3"]},
  {"time": 63, "monsterId": 1,  "count": 21, "timeInterval": 0.6,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_2"]},
  {"time": 67, "monsterId": 8,  "count": 25, "timeInterval": 0.45, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_3"]},
  {"time": 69, "monsterId": 5,  "count": 7,  "timeInterval": 0.85, "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_1"]},
  {"time": 72, "monsterId": 11, "count": 4,  "timeInterval": 1,    "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_2"]},
  {"time": 74, "monsterId": 2,  "count": 13, "timeInterval": 0.4,  "monsterLevel": 5, "monsterGrade": 0, "monsterType": 1, "path": ["1_5_a"]}
]
