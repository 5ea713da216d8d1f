[
  {"time": 2,  "monsterId": 1,  "count": 7,  "timeInterval": 0.9, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_2"]},
  {"time": 9,  "monsterId": 18, "count": 1,  "timeInterval": 0,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_1"]},
  {"time": 15, "monsterId": 2,  "count": 7,  "timeInterval": 0.8, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_b"]},
  {"time": 21, "monsterId": 18, "count": 1,  "timeInterval": 0,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_4"]},
  {"time": 24, "monsterId": 8,  "count": 8,  "timeInterval": 0.6, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_3"]},
  {"time": 35, "monsterId": 18, "count": 2,  "timeInterval": 4,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_2"]},
  {"time": 38, "monsterId": 4,  "count": 3,  "timeInterval": 2,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_1"]},
  {"time": 43, "monsterId": 12, "count": 3,  "timeInterval": 2,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_c"]},
  {"time": 48, "monsterId": 2,  "count": 6,  "timeInterval": 0.8, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_a"]},
  {"time": 52, "monsterId": 28, "count": 1,  "timeInterval": 0,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_4"]},
  {"time": 63, "monsterId": 18, "count": 3,  "timeInterval": 3,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_1"]},
  {"time": 64, "monsterId": 1,  "count": 10, "timeInterval": 0.8, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_4"]},
  {"time": 70, "monsterId": 18, "count": 2,  "timeInterval": 3,   "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_3"]},
  {"time": 73, "monsterId": 8,  "count": 10, "timeInterval": 0.6, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_2"]},
  {"time": 78, "monsterId": 2,  "count": 6,  "timeInterval": 0.8, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_a", "1_7_b"]}
]
