[
  {"time": 2,  "monsterId": 1,  "count": 11, "timeInterval": 0.6,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_2"]},
  {"time": 9,  "monsterId": 18, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_1"]},
  {"time": 15, "monsterId": 2,  "count": 11, "timeInterval": 0.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_b"]},
  {"time": 21, "monsterId": 18, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_4"]},
  {"time": 24, "monsterId": 8,  "count": 13, "timeInterval": 0.45, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_3"]},
  {"time": 35, "monsterId": 18, "count": 3,  "timeInterval": 2.65, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_2"]},
  {"time": 38, "monsterId": 4,  "count": 4,  "timeInterval": 1.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_1"]},
  {"time": 43, "monsterId": 12, "count": 4,  "timeInterval": 1.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_c"]},
  {"time": 48, "monsterId": 2,  "count": 9,  "timeInterval": 0.55, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_a"]},
  {"time": 52, "monsterId": 28, "count": 1,  "timeInterval": 0,    "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_4"]},
  {"time": 63, "monsterId": 18, "count": 5,  "timeInterval": 1.8,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_1"]},
  {"time": 64, "monsterId": 1,  "count": 18, "timeInterval": 0.6,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_4"]},
  {"time": 70, "monsterId": 18, "count": 4,  "timeInterval": 1.5,  "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_3"]},
  {"time": 73, "monsterId": 8,  "count": 18, "timeInterval": 0.45, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_2"]},
  {"time": 78, "monsterId": 2,  "count": 11, "timeInterval": 0.45, "monsterLevel": 7, "monsterGrade": 0, "monsterType": 1, "path": ["1_7_a", "1_7_b"]}
]
